/*
 * Fills the lobby screen from its model and switches between its four tabs. SetModel pushes the
 * model's values into the widgets, prepares the child pages, connects the buttons and opens the
 * catalogue. From then on each tab tap goes through SelectTab, which keeps buttons, pages and the
 * room event in step. Taps that the view cannot settle itself leave it as events.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/LobbyNewWindowView.h"

#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyPageView.h"
#include "Scripts/Game/Windows/LobbyNewWindow/MyWork/MyWorkView.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/BottomButton.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/NavigationComponent.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Profile/ProfileView.h"
#include "Scripts/Game/Windows/LobbyNewWindow/TopScroll/TopScrollCarouselView.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<LobbyNewWindowView>("LobbyNewWindowView");

void LobbyNewWindowView::Bind(Fields& fields) {
    fields.Get("navigationComponent", _navigationComponent);
    fields.Get("topScrollCarousel", _topScrollCarousel);
    fields.Get("dailyPageView", _dailyPageView);
    fields.Get("myWorkView", _myWorkView);
    fields.Get("profileView", _profileView);

    fields.Get("catalogButton", _catalogButton);
    fields.Get("dailyButton", _dailyButton);
    fields.Get("myWorkButton", _myWorkButton);
    fields.Get("roomButton", _roomButton);

    fields.Get("importButton", _importButton);
    fields.Get("settingsButton", _settingsButton);
    fields.Get("tourneyButton", _tourneyButton);
    fields.Get("leaderboardButton", _leaderboardButton);
    fields.Get("shopButton", _shopButton);
    fields.Get("mysteryButton", _mysteryButton);
    fields.Get("energyButton", _energyButton);
    fields.Get("profileButton", _profileButton);

    fields.Get("topScrollObject", _topScrollObject);
    fields.Get("catalogObject", _catalogObject);
    fields.Get("dailyObject", _dailyObject);
    fields.Get("myWorkObject", _myWorkObject);

    fields.Get("level", _level);
    fields.Get("levelProgressBar", _levelProgressBar);
    fields.Get("avatarIcon", _avatarIcon);
    fields.Get("coinsText", _coinsText);
    fields.Get("energyText", _energyText);
    fields.Get("avatars", _avatars);
}

// Expects _model to be set and the fields bound. The avatar id must be an index into _avatars, as
// at() throws on anything else and the steps after it would not run.
void LobbyNewWindowView::SetModel() {
    InitTopScroll();
    _tourneyButton.SetActive(_model->TourneyAvailable);
    _level.SetText(std::to_string(_model->Level));
    _avatarIcon.SetSprite(_avatars.at(_model->AvatarId));
    _levelProgressBar.SetValue(_model->Progress);
    _navigationComponent->Init(_model->CategoryDatas);
    _profileView->Init(_avatars);
    ConnectButtons();
    // Selecting a tab here puts the buttons and page objects into a known state, whatever was
    // active in the scene. It raises no room event, since _roomActive starts false and the
    // catalogue is not the room.
    OnCatalogClick();
    UpdateCoinsText();
    UpdateEnergyText();
    _dailyPageView->Init();
    _myWorkView->Init();
}

// The second entry changes the tab inside this view, while the first and third leave it as events,
// the third being the same event that the tourney button raises.
void LobbyNewWindowView::InitTopScroll() {
    _topScrollCarousel->Setup({{1, [this] { EventOnBooksClick(); }},
                               {2, [this] { OnDailyClick(); }},
                               {3, [this] { EventOnTourneyClick(); }}});
}

// The tab and profile buttons are handled by the view itself. The others are passed on as events
// without arguments, so the view needs no knowledge of the windows behind them.
void LobbyNewWindowView::ConnectButtons() {
    _catalogButton->Button().OnClick().Add(this, &LobbyNewWindowView::OnCatalogClick);
    _dailyButton->Button().OnClick().Add(this, &LobbyNewWindowView::OnDailyClick);
    _myWorkButton->Button().OnClick().Add(this, &LobbyNewWindowView::OnMyWorkClick);
    _roomButton->Button().OnClick().Add(this, &LobbyNewWindowView::OnRoomClick);

    _profileButton.OnClick().Add(this, &LobbyNewWindowView::OnProfileClick);
    _importButton.OnClick().Add(this, [this] { EventOnImportClick(); });
    _settingsButton.OnClick().Add(this, [this] { EventOnSettingsClick(); });
    _shopButton.OnClick().Add(this, [this] { EventOnShopClick(); });
    _tourneyButton.OnClick().Add(this, [this] { EventOnTourneyClick(); });
    _leaderboardButton.OnClick().Add(this, [this] { EventOnLeaderboardClick(); });
    _mysteryButton.OnClick().Add(this, [this] { EventOnMysteryClick(); });
    _energyButton.OnClick().Add(this, [this] { EventOnEnergyClick(); });
}

// Every button and page is set on each call, so no record of the former tab is needed. The top
// scroll belongs to the catalogue and goes with it; the room has no page object here, so choosing
// it hides all four.
void LobbyNewWindowView::SelectTab(Tab tab) {
    _catalogButton->ChangeState(tab == Tab::Catalog);
    _dailyButton->ChangeState(tab == Tab::Daily);
    _myWorkButton->ChangeState(tab == Tab::MyWork);
    _roomButton->ChangeState(tab == Tab::Room);

    _topScrollObject.SetActive(tab == Tab::Catalog);
    _catalogObject.SetActive(tab == Tab::Catalog);
    _dailyObject.SetActive(tab == Tab::Daily);
    _myWorkObject.SetActive(tab == Tab::MyWork);

    const bool isRoom = tab == Tab::Room;
    // The exchange stores the new state before the event goes out and lets it through only on a
    // change. Catalog to Room raises true, Room to Daily raises false, and Daily to MyWork raises
    // nothing.
    if (std::exchange(_roomActive, isRoom) != isRoom) {
        EventOnRoomChangeState(isRoom);
    }
}

void LobbyNewWindowView::OnProfileClick() {
    _profileView->GetObject().SetActive(true);
}

// Reads the model at the time of the call, so the new amount must be in the model first.
void LobbyNewWindowView::UpdateCoinsText() const {
    _coinsText.SetText(std::to_string(_model->CoinsText));
}

void LobbyNewWindowView::UpdateEnergyText() const {
    _energyText.SetText(std::to_string(_model->EnergyText));
}

void LobbyNewWindowView::UpdateItems() const {
    _navigationComponent->UpdateItems();
}

} // namespace Game::Windows::LobbyWingowNew
