#pragma once

#include "Engine/Preferences.h"
#include "Platform/Desktop/DesktopDevices.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Support/EngineTest.h"
#include "Support/RecordingOutside.h"
#include "Varnholt/AppStart/SceneIndex.h"

namespace Support {

/// The whole game: its own scenes and the real desktop devices, with only what reaches outside replaced.
class GameTest : public EngineTest {
public:
    /// Starts the game as a player does, so a first launch stops at the consent dialog.
    void LaunchGame(LaunchOptions options = {}) {
        options.Scenes.assign(std::begin(Varnholt::AppStart::kSceneKeys), std::end(Varnholt::AppStart::kSceneKeys));
        Launch(options);
    }

    /// Starts the game with consent given, and returns when the services are initialised.
    void LaunchIntoMainScene(const LaunchOptions& options = {}) {
        _hasConsented = true;
        LaunchGame(options);
        WaitForMainScene();
    }

    /// Loads the start scene again, as the game does to restart itself.
    void Restart() {
        Engine::Scenes::Load(Varnholt::AppStart::kStartScene);
        Step();
        WaitForMainScene();
    }

    void WaitForMainScene() {
        if (!WaitUntil(
                [] { return Game::ServiceLocator::Instance() && Game::ServiceLocator::Instance()->IsRunning(); })) {
            throw std::runtime_error("The main scene did not start");
        }
    }

    static Game::ServiceLocator& Locator() { return *Game::ServiceLocator::Instance(); }
    static Game::Managers::WindowManager& Windows() {
        return Varnholt::DIContainer::Service<Game::Managers::WindowManager>();
    }

    /// What the game asked of the desktop, over all launches of the test.
    const std::shared_ptr<RecordingOutside> Outside = std::make_shared<RecordingOutside>(DataFolder() + "/Pictures");
    bool IsNetworkUp = true;

protected:
    void BeforeFirstScene() override {
        _devices.emplace([this] { return IsNetworkUp; }, Outside);
        if (_hasConsented) {
            Engine::Preferences::SetInt(Game::Constants::AppConstants::kPolicyKey, 1);
        }
    }

    void AfterLastScene() override { _devices.reset(); }

private:
    std::optional<Platform::Desktop::DesktopDevices> _devices;
    bool _hasConsented = false;
};

} // namespace Support
