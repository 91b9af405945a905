#pragma once

#include "Platform/RewardedVideo.h"

namespace Platform::Desktop {

class RewardedVideoScreen;

/// There is no advertising network on the desktop, so the player watches a picture being stitched instead.
class DesktopRewardedVideo : public RewardedVideo {
public:
    void Present() override;

private:
    Engine::Ref<RewardedVideoScreen> _screen;
    int _showings = 0;
};

} // namespace Platform::Desktop
