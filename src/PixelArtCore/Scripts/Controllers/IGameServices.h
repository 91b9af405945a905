#pragma once

#include <functional>
#include <string>

namespace PixelArtCore::Controllers {

/// What the colouring engine needs of the game around it.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool VibrationIsOn() const = 0;
    /// One short pulse.
    virtual void Vibrate() = 0;
    /// The callback runs only when the player has earned the reward.
    virtual void ShowRewardedAd(std::function<void()> onRewarded) = 0;
    virtual void SendAnalyticsEvent(const std::string& name) = 0;
};

} // namespace PixelArtCore::Controllers
