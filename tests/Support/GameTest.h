#pragma once

#include "Backend/Client/Client.h"
#include "Engine/Files.h"
#include "Engine/Preferences.h"
#include "Platform/Desktop/DesktopDevices.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Constants/StorageKeys.h"
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Support/EngineTest.h"
#include "Support/RecordingOutside.h"
#include "Support/TestBackend.h"
#include "Varnholt/AppStart/SceneIndex.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/StorageData/StorageDataManager.h"

#include <map>

namespace Support {

/// The whole game: its own scenes and the real desktop devices, with only what reaches outside replaced.
class GameTest : public EngineTest {
public:
    using StateType = Game::States::StateType;

    /// Starts the game as a player does, so a first launch stops at the consent dialog.
    void LaunchGame(LaunchOptions options = {}) {
        options.Scenes.assign(std::begin(Varnholt::AppStart::kSceneKeys), std::end(Varnholt::AppStart::kSceneKeys));
        Launch(options);
    }

    /// Starts the game with consent given, and returns when the services are initialised and the sign-in is sent.
    void LaunchWithConsent(const LaunchOptions& options = {}) {
        _hasConsented = true;
        LaunchGame(options);
        WaitForMainScene();
    }

    /// The main scene with no screen in it: the sign-in's answer is held back until Server.Restore("Login").
    void LaunchIntoMainScene(const LaunchOptions& options = {}) {
        Server.Hold("Login");
        LaunchWithConsent(options);
    }

    /// A first launch, as far as the tutorial.
    void LaunchIntoTutorial(const LaunchOptions& options = {}) {
        LaunchWithConsent(options);
        WaitForState(StateType::TutorialState);
    }

    /// A player who has seen the tutorial and the energy hint comes back, and today's gift is waiting.
    void LaunchIntoDailyGift(const LaunchOptions& options = {}) {
        LaunchAsReturningPlayer(options);
        WaitForState(StateType::DailyRewardState);
    }

    /// The same player, with the gift behind them too. A new account has 150 coins and 3 energy.
    void LaunchIntoLobby(const LaunchOptions& options = {}) {
        Server.Player().SkipDailyGift();
        LaunchAsReturningPlayer(options);
        WaitForState(StateType::LobbyState);
    }

    /// Returns before anything is loaded.
    void LaunchAsReturningPlayer(const LaunchOptions& options = {}) {
        LaunchWithConsent(options);
        auto& storage = Service<Varnholt::StorageData::StorageDataManager>();
        storage.Set(Game::Constants::StorageKeys::kTutorialCompleted, true);
        storage.Set(Game::Constants::StorageKeys::kEnergyHint, 1);
    }

    /// Steps until the game is in that state, and on until the state's screen has loaded.
    void WaitForState(StateType state) {
        if (!WaitUntil([state] { return Flow().IsIn(state); })) {
            throw std::runtime_error("The game did not reach state " + std::to_string(static_cast<int>(state)));
        }
        Step(3);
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
    template <class T>
    static T& Service() {
        return Varnholt::DIContainer::Service<T>();
    }
    static Game::Managers::WindowManager& Windows() { return Service<Game::Managers::WindowManager>(); }
    static Game::Managers::StateMachineManager& Flow() { return Service<Game::Managers::StateMachineManager>(); }

    /// The data holder's record of this class.
    template <class T>
    static T& Record() {
        const auto record = Service<Varnholt::DataHolder::DataHolderManager>().GetData<T>();
        return record ? *record : throw std::runtime_error("The record is not there");
    }
    static Game::ServerSettings::PlayerProfile& Profile() { return Record<Game::ServerSettings::PlayerProfile>(); }

    /// The bytes of each key that the key-value store has a file of.
    std::map<std::string, std::string> StoredValues() const {
        constexpr std::string_view kPrefix = "prefs_", kExtension = ".bytes";
        std::map<std::string, std::string> values;
        for (const std::string& name : Engine::Files::ListFiles(DataFolder())) {
            if (name.starts_with(kPrefix) && name.ends_with(kExtension)) {
                const std::string key = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExtension.size());
                values[key] = Engine::Files::Read(DataFolder() + "/" + name);
            }
        }
        return values;
    }

    /// The backend. What the game sends in one frame is answered in the next.
    TestBackend Server{DataFolder()};

    /// What the game asked of the desktop, over all launches of the test.
    const std::shared_ptr<RecordingOutside> Outside = std::make_shared<RecordingOutside>(DataFolder() + "/Pictures");
    bool IsNetworkUp = true;

protected:
    void BeforeFirstScene() override {
        _client.emplace(Server.Connect());
        _client->Install();
        _devices.emplace([this] { return IsNetworkUp && _client->IsReachable(); }, Outside);
        if (_hasConsented) {
            Engine::Preferences::SetInt(Game::Constants::AppConstants::kPolicyKey, 1);
        }
    }

    void BetweenFrames() override { Server.WaitUntilIdle(); }

    void AfterLastScene() override {
        _devices.reset();
        _client.reset();
    }

private:
    std::optional<Backend::Client> _client;
    std::optional<Platform::Desktop::DesktopDevices> _devices;
    bool _hasConsented = false;
};

} // namespace Support
