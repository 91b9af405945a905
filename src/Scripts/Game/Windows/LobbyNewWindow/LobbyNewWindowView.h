/*
 * Declares the lobby's view, which shows a model and reports taps through public events. Its owner
 * listens to the events and, after changing the model, calls the Update methods to bring single
 * widgets up to date. Tabs are switched inside the view, and the owner hears of that only when the
 * room is entered or left.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Windows/LobbyNewWindow/LobbyNewWindowModel.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::LobbyWingowNew {

class BottomButton;
class DailyPageView;
class MyWorkView;
class NavigationComponent;
class ProfileView;
class TopScrollCarouselView;

/// The home screen: the player's standing above, four tabs below, and the current tab's page between them.
class LobbyNewWindowView : public Varnholt::MVC::ModuleView<LobbyNewWindowModel> {
public:
    /// With true when the room tab is chosen, and with false when it is left.
    Engine::Event<bool> EventOnRoomChangeState;
    Engine::Event<> EventOnEnergyClick;
    // Raised from the top carousel, not from a button of its own.
    Engine::Event<> EventOnBooksClick;
    Engine::Event<> EventOnMysteryClick;
    Engine::Event<> EventOnLeaderboardClick;
    Engine::Event<> EventOnShopClick;
    // Raised both by the tourney button and by an entry of the top carousel.
    Engine::Event<> EventOnTourneyClick;
    Engine::Event<> EventOnImportClick;
    Engine::Event<> EventOnSettingsClick;

    void UpdateCoinsText() const;
    void UpdateEnergyText() const;

    /// Loads the cells of the catalogue's current page again.
    void UpdateItems() const;

private:
    // The first three have page objects below. Room has none, and is announced through
    // EventOnRoomChangeState instead.
    enum class Tab { Catalog, Daily, MyWork, Room };

    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void InitTopScroll();
    void ConnectButtons();
    void SelectTab(Tab tab);

    void OnCatalogClick() { SelectTab(Tab::Catalog); }
    void OnDailyClick() { SelectTab(Tab::Daily); }
    void OnMyWorkClick() { SelectTab(Tab::MyWork); }
    void OnRoomClick() { SelectTab(Tab::Room); }
    void OnProfileClick();

    Engine::Ref<NavigationComponent> _navigationComponent;
    Engine::Ref<TopScrollCarouselView> _topScrollCarousel;
    Engine::Ref<DailyPageView> _dailyPageView;
    Engine::Ref<MyWorkView> _myWorkView;
    Engine::Ref<ProfileView> _profileView;

    // Exactly one of these is in its active state after SelectTab.
    Engine::Ref<BottomButton> _catalogButton;
    Engine::Ref<BottomButton> _dailyButton;
    Engine::Ref<BottomButton> _myWorkButton;
    Engine::Ref<BottomButton> _roomButton;

    Engine::Button _importButton;
    Engine::Button _settingsButton;
    Engine::Button _tourneyButton;
    Engine::Button _leaderboardButton;
    Engine::Button _shopButton;
    Engine::Button _mysteryButton;
    Engine::Button _energyButton;
    Engine::Button _profileButton;

    // Shown together with the catalogue page and hidden on the other tabs.
    Engine::Object _topScrollObject;
    Engine::Object _catalogObject;
    Engine::Object _dailyObject;
    Engine::Object _myWorkObject;

    Engine::Text _level;
    Engine::Slider _levelProgressBar;
    Engine::Image _avatarIcon;
    Engine::Text _coinsText;
    Engine::Text _energyText;
    /// Indexed by avatar id.
    std::vector<Engine::Sprite> _avatars;

    // The room state last announced. SelectTab compares against it, so moving between two other
    // tabs raises no event.
    bool _roomActive = false;
};

} // namespace Game::Windows::LobbyWingowNew
