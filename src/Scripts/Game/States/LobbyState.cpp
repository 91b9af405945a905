/*
 * Opens the lobby window, then decides what to put in front of the player. An outdated version
 * stops everything else; otherwise the energy hint is given once and a review prompt comes at
 * intervals. Leaving for the game closes whatever still lies on top.
 */
#include "Scripts/Game/States/LobbyState.h"

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Platform/Browser.h"
#include "Plugins/NativeAlerts/AndroidNativeAlert.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Components/AppReviewComponent.h"
#include "Scripts/Game/Constants/StorageKeys.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/StorageData/StorageDataManager.h"
#include "Varnholt/VersionCheck/VersionCheck.h"

using namespace Engine;
using namespace Game::Constants;
using Game::Windows::WindowId;

namespace Game::States {

constexpr int kEntriesBetweenReviews = 5;

void LobbyState::EnterState(StateMachineManager&) {
    Log::Info("Enter LobbyState");
    _windowManager.OpenWindow(WindowId::LobbyNewWindow);
    // Returning here leaves the hint unmarked and the entry uncounted, so both wait for an entry
    // with a current version.
    if (DemandUpdateIfOutdated()) {
        return;
    }

    if (!_storageDataManager.Has(StorageKeys::kEnergyHint)) {
        _storageDataManager.Set(StorageKeys::kEnergyHint, 1);
        _windowManager.OpenWindow(WindowId::EnergyHintWindow);
    }

    // The first prompt waits until the player comes back from a game.
    if (_likeUsCount == 1) {
        Varnholt::DIContainer::Service<Common::ContentRoot>()
            .GetSceneComponents()
            .AppReviewComponent->ShowReviewWindow();
    }
    // The count starts at 0, so entries 2, 7 and 12 find it at 1 and prompt. It lives in the state
    // object and starts afresh with each run.
    _likeUsCount = (_likeUsCount + 1) % kEntriesBetweenReviews;
}

void LobbyState::ExitState(StateMachineManager&) {
    CloseOverlays();
}

void LobbyState::UpdateState(StateMachineManager& owner) {
    owner.ChangeState(StateType::GameState);
}

bool LobbyState::DemandUpdateIfOutdated() const {
    const auto settings = _dataHolderManager.GetData<ServerSettings::GeneralGameSettings>();
    const auto [isOutdated, serverVersion] = Varnholt::VersionCheck::CheckVersion(settings->VersionAndroid);
    if (isOutdated) {
        // The alert stays open after its button has led to the store page, so the player cannot
        // dismiss it with that button and play on.
        Plugins::NativeAlerts::AndroidNativeAlert::ShowOneButtonAlert(
            ScriptLocalization::version_check_title(),
            Format(ScriptLocalization::version_check_description(), Application::Version(), serverVersion),
            {.ButtonText = ScriptLocalization::version_check_button(), .CloseAfterClick = false, .Callback = [] {
                 Platform::Browser::Current().OpenStorePage();
             }});
    }
    return isOutdated;
}

} // namespace Game::States
