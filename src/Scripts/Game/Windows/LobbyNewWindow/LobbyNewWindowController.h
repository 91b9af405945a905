/*
 * Ties the lobby window to the managers behind it. Subscribe is handed the view, and the private
 * handlers take what the player does there: a tapped pattern or an import goes to the starter,
 * while a button's analytics event and target window go together through ReportAndOpen. The model
 * and the profile are held by shared pointers, so they can be shared with other owners.
 */
#pragma once

#include "Scripts/Game/Windows/LobbyNewWindow/LobbyNewWindowView.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Start/PatternStarter.h"
#include "Varnholt/MVC/WindowModuleController.h"

#include <unordered_set>

namespace Varnholt::DataHolder {
class DataHolderManager;
}

namespace Game {
class RoomComponent;
}

namespace Game::Managers {
class AnalyticsManager;
class ProgressComponent;
class WindowManager;
} // namespace Game::Managers

namespace Game::ServerSettings {
struct PlayerProfile;
}

namespace Game::Windows::LobbyWingowNew {

class LobbyNewWindowController : public Varnholt::MVC::WindowModuleController<LobbyNewWindowView, WindowId> {
public:
    /// The mystery and book patterns that the player has bought. Refilled from the profile on every entry.
    static std::unordered_set<int> PatternsOwned;

    LobbyNewWindowController();

    void Subscribe(Varnholt::MVC::ModuleComponent& view) override;
    void UnSubscribe() override;

private:
    void SetModel();
    void UpdateHud(const std::shared_ptr<Varnholt::DataHolder::BaseData>& data);
    void EnergyUsed();
    void UpdateItems() { Target->UpdateItems(); }

    // The id is the one carried by the cell's click event; the starter takes over from here.
    void OnItemClick(int patternId) { _starter.Start(patternId); }
    void OnImportClick() { _starter.Import(); }
    void OnClearClick(int patternId);

    void OnSettingsClick();
    void OnShopClick();
    void OnEnergyClick();
    void OnMysteryClick();
    void OnBooksClick();
    void OnTourneyClick();
    void OnLeaderboardClick();
    void OnRoomChangeState(bool active);

    void ReportAndOpen(const char* analyticsEvent, WindowId window);

    /// Tells a player who is turned away which level they need.
    bool PassesLevelGate() const;

    // The references and the const Ref below can be bound once, in the constructor, which also
    // makes the controller non-assignable.
    Varnholt::DataHolder::DataHolderManager& _dataHolderManager;
    Managers::WindowManager& _windowManager;
    Managers::AnalyticsManager& _analyticsManager;
    const Engine::Ref<RoomComponent> _roomComponent;
    PatternStarter _starter{PatternStarter::Origin::Lobby};

    std::shared_ptr<LobbyNewWindowModel> _model;
    std::shared_ptr<ServerSettings::PlayerProfile> _playerProfile;
    Engine::Ref<Managers::ProgressComponent> _progressComponent;
};

} // namespace Game::Windows::LobbyWingowNew
