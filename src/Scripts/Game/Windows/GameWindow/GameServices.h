/*
 * Lets the colouring engine vibrate, show videos and send analytics without knowing the game's own
 * services, by forwarding each call to the one that does it. It holds no state.
 */
#pragma once

#include "PixelArtCore/Scripts/Controllers/IGameServices.h"
#include "Platform/Vibrator.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Varnholt/DIContainer/Services.h"

namespace Game::Windows::GameWindow {

/// Serves the colouring engine from the main scene's container.
class GameServices : public PixelArtCore::Controllers::IGameServices {
public:
    // Read on every call, so a changed setting counts at once.
    bool VibrationIsOn() const override { return ServiceLocator::Instance()->VibrationIsOn; }
    void Vibrate() override { Platform::Vibrator::Current().Pulse(); }

    void ShowRewardedAd(std::function<void()> onRewarded) override {
        ServiceLocator::Instance()->ShowRewardedAd(std::move(onRewarded));
    }

    void SendAnalyticsEvent(const std::string& name) override {
        Varnholt::DIContainer::Service<Managers::AnalyticsManager>().SetEvent(name);
    }
};

} // namespace Game::Windows::GameWindow
