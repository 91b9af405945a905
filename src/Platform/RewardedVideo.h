#pragma once

#include "Engine/Device.h"
#include "Engine/Event.h"

namespace Platform {

/// A video that the player watches in exchange for a reward. It ends with exactly one of the two events, unless the
/// scene unloads first: then it goes without a word.
class RewardedVideo : public Engine::Device<RewardedVideo> {
public:
    RewardedVideo() = default;

    Engine::Event<> EventRewarded;
    Engine::Event<> EventClosedWithoutReward;

    /// Does nothing while a video is showing.
    virtual void Present() = 0;
};

} // namespace Platform
