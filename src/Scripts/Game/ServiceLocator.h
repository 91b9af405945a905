#pragma once

#include "Engine/Clock.h"
#include "Varnholt/DIContainer/DIContainer.h"

// Nearly everything includes this header, so what it points at is only declared here.
namespace Common {
class ContentRoot;
}

namespace CrossPromo {
class CrossPromoComponent;
}

namespace Game::Audio {
class AudioManager;
}

namespace Game::Managers {
class ProgressComponent;
}

namespace PixelArtCore::Common {
class TextureCach;
}

namespace Game {

class ContentComponent;
class RoomComponent;

/// The main scene's container: every service, the scene's long-lived components and a few values of the run.
class ServiceLocator : public Varnholt::DIContainer::DIContainer<ServiceLocator> {
public:
    using Container::Bind;

    bool IsDevBuild = false;

    Engine::Ref<Audio::AudioManager> AudioManager;
    Engine::Ref<Game::ContentComponent> ContentComponent;
    Engine::Ref<Managers::ProgressComponent> ProgressComponent;
    Engine::Ref<PixelArtCore::Common::TextureCach> TextureCach;
    Engine::Ref<Game::RoomComponent> RoomComponent;
    Engine::Ref<CrossPromo::CrossPromoComponent> CrossPromoComponent;

    /// The backend's time at start-up.
    Engine::DateTime ServerTime;
    /// The player's id on the backend.
    std::string UserId;
    bool VibrationIsOn = false;

    /// Raised by each start-up result when it has been applied.
    Engine::Event<> RequestReceived;

    /// Presents a video, which ends in one of the two callbacks. They replace those of an earlier call, and the caller
    /// guards them if it may be gone by then.
    void ShowRewardedAd(std::function<void()> callback, std::function<void()> onClosedWithoutReward = {});
    void OnRewarded();

    void ShowCrossPromo() const;

    // The game shows no advertisement that the player has not asked for.
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitial() {}

private:
    void Bind(Engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void InstallBindings() override;

    Engine::Task<> StartUp();
    void OnClosedWithoutReward();

    Engine::Object _devConsole;
    Engine::Ref<Common::ContentRoot> _contentRoot;
    std::function<void()> _callback;
    std::function<void()> _closedWithoutRewardCallback;
};

} // namespace Game
