/*
 * Connects the lobby to the rest of the game. Subscribe copies the profile and the settings into a
 * model, hooks up the events and hands the model to the view. From then on, taps in the view open
 * windows, and changes to the profile update the coins and energy on screen. Events of the view
 * itself end with it, while those of cells, managers and the room outlive it and must be removed
 * in UnSubscribe.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/LobbyNewWindowController.h"

#include "Engine/Format.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/TourneyManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyIconItem.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Scripts/Room/RoomComponent.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

using namespace Engine;
using namespace Game::Constants::AnalyticsConstants;
using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace Varnholt::DataHolder;
using Varnholt::DIContainer::Service;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = Varnholt::MVC::RegisterController<LobbyNewWindowController>();

/// The level from which the tourney and the leaderboard are open.
static constexpr int kRankingLevel = 3;

// Shared by all code that asks which patterns are owned. SetModel replaces the whole set, so it is
// as fresh as the last opening of the lobby.
std::unordered_set<int> LobbyNewWindowController::PatternsOwned;

LobbyNewWindowController::LobbyNewWindowController()
    : WindowModuleController(WindowId::LobbyNewWindow), _dataHolderManager(Service<DataHolderManager>()),
      _windowManager(Service<WindowManager>()), _analyticsManager(Service<AnalyticsManager>()),
      _roomComponent(ServiceLocator::Instance()->RoomComponent) {}

void LobbyNewWindowController::Subscribe(Varnholt::MVC::ModuleComponent& view) {
    WindowModuleController::Subscribe(view);
    _model = std::make_shared<LobbyNewWindowModel>();
    // Fetched on each opening, before SetModel, which reads the profile.
    _playerProfile = _dataHolderManager.GetData<PlayerProfile>();
    _progressComponent = ServiceLocator::Instance()->ProgressComponent;
    SetModel();

    using Self = LobbyNewWindowController;
    // The cells' events are static, so one subscription here covers every cell, including those
    // created later.
    LobbyIconItem::EventOnClick.Add(this, &Self::OnItemClick);
    LobbyIconItem::EventOnClearClick.Add(this, &Self::OnClearClick);
    _progressComponent->OnClearClick.Add(this, &Self::UpdateItems);
    _dataHolderManager.EventUpdateData.Add(this, &Self::UpdateHud);
    _roomComponent->EventEnergyUsed.Add(this, &Self::EnergyUsed);

    // These end with the view.
    Target->EventOnImportClick.Add(this, &Self::OnImportClick);
    Target->EventOnSettingsClick.Add(this, &Self::OnSettingsClick);
    Target->EventOnTourneyClick.Add(this, &Self::OnTourneyClick);
    Target->EventOnLeaderboardClick.Add(this, &Self::OnLeaderboardClick);
    Target->EventOnShopClick.Add(this, &Self::OnShopClick);
    Target->EventOnBooksClick.Add(this, &Self::OnBooksClick);
    Target->EventOnMysteryClick.Add(this, &Self::OnMysteryClick);
    Target->EventOnEnergyClick.Add(this, &Self::OnEnergyClick);
    Target->EventOnRoomChangeState.Add(this, &Self::OnRoomChangeState);

    // Comes last, so the view gets a filled model and its events already have their handlers.
    Target->Model(_model);
}

// Each removal matches an Add in Subscribe on something that outlives the view. An event added
// there needs its removal here, or the handlers pile up with every opening.
void LobbyNewWindowController::UnSubscribe() {
    WindowModuleController::UnSubscribe();
    LobbyIconItem::EventOnClick.RemoveAll(this);
    LobbyIconItem::EventOnClearClick.RemoveAll(this);
    _progressComponent->OnClearClick.RemoveAll(this);
    _dataHolderManager.EventUpdateData.RemoveAll(this);
    _roomComponent->EventEnergyUsed.RemoveAll(this);
}

void LobbyNewWindowController::SetModel() {
    const PlayerProfile& profile = *_playerProfile;
    _model->CategoryDatas = _dataHolderManager.GetData<Categories>()->CategoryData;
    _model->TourneyAvailable = _dataHolderManager.GetData<GeneralGameSettings>()->TourneyAvailable;
    _model->AvatarId = profile.AvatarId;
    _model->Level = profile.CurrentLevel;
    _model->Progress = profile.GetLevelProgress();
    _model->CoinsText = profile.CoinsAmount;
    _model->EnergyText = profile.EnergyAmount;
    PatternsOwned = {profile.PatternsOwned.begin(), profile.PatternsOwned.end()};

    // Rewards waiting from a tourney open their window straight away, while the lobby is still
    // being set up.
    if (_model->TourneyAvailable && profile.HaveTourneyRewards > 0) {
        _windowManager.OpenWindow(WindowId::TourneyRewardWindow);
    }
}

// The event reports every kind of data. The cast gives null for anything but a profile, and that
// is ignored.
void LobbyNewWindowController::UpdateHud(const std::shared_ptr<BaseData>& data) {
    if (const auto profile = std::dynamic_pointer_cast<PlayerProfile>(data)) {
        // Later handlers, such as EnergyUsed and the level gate, must work on the new profile and
        // not on the one fetched in Subscribe.
        _playerProfile = profile;
        _model->CoinsText = profile->CoinsAmount;
        _model->EnergyText = profile->EnergyAmount;
        Target->UpdateCoinsText();
        Target->UpdateEnergyText();
    }
}

// Does not wait for the backend's reply: the energy on screen drops at once.
void LobbyNewWindowController::EnergyUsed() {
    Service<ServerRequestManager>().CallExecuteCloudFunction(CloudScriptFunction::UseEnergyHandler);
    // The decrement comes before the copy, so with 5 left both the profile and the model hold 4.
    _model->EnergyText = --_playerProfile->EnergyAmount;
    Target->UpdateEnergyText();
}

void LobbyNewWindowController::OnClearClick(int patternId) {
    _progressComponent->RemoveItem(patternId);
}

void LobbyNewWindowController::OnSettingsClick() {
    _windowManager.OpenWindow(WindowId::SettingsWindow);
}

void LobbyNewWindowController::OnShopClick() {
    ReportAndOpen(kOnShopClickEvent, WindowId::ShopWindow);
}

// Opens the same window as the shop button, but under its own event, so analytics can tell the two
// apart.
void LobbyNewWindowController::OnEnergyClick() {
    ReportAndOpen(kOnEnergyClickEvent, WindowId::ShopWindow);
}

void LobbyNewWindowController::OnMysteryClick() {
    ReportAndOpen(kOnMysteryClickEvent, WindowId::MysteryWindow);
}

void LobbyNewWindowController::OnBooksClick() {
    ReportAndOpen(kOnBooksClickEvent, WindowId::BooksWindow);
}

void LobbyNewWindowController::OnTourneyClick() {
    // Reported before the level check, so taps by players below the level are counted too.
    _analyticsManager.SetEvent(kOnTourneyClickEvent);
    if (PassesLevelGate()) {
        Service<TourneyManager>().TryToShowTourneyWindow();
    }
}

void LobbyNewWindowController::OnLeaderboardClick() {
    _analyticsManager.SetEvent(kOnLeaderboardClickEvent);
    if (PassesLevelGate()) {
        _windowManager.OpenWindow(WindowId::LeaderboardWindow);
    }
}

// One button state drives both directions. Only the opening is reported to analytics.
void LobbyNewWindowController::OnRoomChangeState(bool active) {
    if (active) {
        ReportAndOpen(kOnRoomClickEvent, WindowId::RoomWindow);
    } else {
        _windowManager.CloseWindowById(WindowId::RoomWindow);
    }
}

void LobbyNewWindowController::ReportAndOpen(const char* analyticsEvent, WindowId window) {
    _analyticsManager.SetEvent(analyticsEvent);
    _windowManager.OpenWindow(window);
}

// Also tells the player why nothing opens, so call it just in answer to a tap. With the limit at
// 3, level 2 gets the toast and level 3 passes.
bool LobbyNewWindowController::PassesLevelGate() const {
    if (_playerProfile->CurrentLevel < kRankingLevel) {
        NotificationPanel::ShowToast(Format(ScriptLocalization::need_level(), kRankingLevel));
        return false;
    }
    return true;
}

} // namespace Game::Windows::LobbyWingowNew
