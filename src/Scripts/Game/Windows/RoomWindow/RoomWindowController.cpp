/*
 * Runs the room window, whose main button has three outcomes: move on from a completed room, show
 * the energy hint when there is no energy, or spend energy on the room. In the last case
 * RoomComponent calls back, and OnItemRevealed records the result, adds the next room to the
 * profile, saves and redraws. RoomComponent is the source of the progress; UpdateProgress copies
 * it into the model before the view draws.
 */
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Profile/ProfileView.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Game/Windows/RoomWindow/RoomWindowView.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Scripts/Room/RoomComponent.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants::AnalyticsConstants;
using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace Varnholt::MVC;
using Game::Windows::LobbyWingowNew::ProfileView;
using Varnholt::DIContainer::Service;

namespace Game::Windows::RoomWindow {

/// Shows the room for as long as the window is open, and furnishes it one energy at a time.
class RoomWindowController : public WindowModuleController<RoomWindowView, WindowId> {
public:
    RoomWindowController() : WindowModuleController(WindowId::RoomWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        // Each opening gets a new model, with the progress set before the view receives it,
        // because the view's SetModel draws the slider and the label from that value.
        _model = std::make_shared<RoomWindowModel>();
        _model->ProgressValue = _roomComponent->GetProgress();
        Target->Model(_model);
        _roomComponent->ChangeState(true);

        Target->EventOnUseClick.Add(this, &RoomWindowController::OnUseClick);
        Target->EventOnInfoClick.Add(this, &RoomWindowController::OnInfoClick);
        ProfileView::EventProfileStateChanged.Add(this, &RoomWindowController::OnProfileStateChanged);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        _roomComponent->ChangeState(false);
        // This event is static and so belongs to no single view. If the handler stayed, a change
        // of the profile's state would switch the room on again with the window closed.
        ProfileView::EventProfileStateChanged.RemoveAll(this);
    }

private:
    void OnUseClick() {
        // Completion is tested before energy, so a player with no energy left can still move on
        // from a finished room.
        if (_roomComponent->GetCurrentRoom()->Completed) {
            GoToNextRoom();
        } else if (_playerProfile->EnergyAmount <= 0) {
            _windowManager.OpenWindow(WindowId::EnergyHintWindow);
        } else {
            // The rest happens in OnItemRevealed, once the room answers whether this item
            // completed it.
            _roomComponent->UseEnergy([this](bool completed) { OnItemRevealed(completed); });
        }
    }

    void GoToNextRoom() {
        // Finishing a room adds the next one uncompleted, so a list with only completed rooms
        // means that there was none left to add.
        if (std::ranges::all_of(_playerProfile->RoomData.Rooms, &Room::Completed)) {
            NotificationPanel::ShowToast(ScriptLocalization::new_rooms_not_available());
        } else {
            _roomComponent->SetNewRoom();
            UpdateProgress();
        }
    }

    void OnItemRevealed(bool completed) {
        Room& room = *_roomComponent->GetCurrentRoom();
        room.Completed = completed;
        // The item that finishes a room is reported as a completion only, not as an upgrade too.
        _analyticsManager.SetEvent(completed ? kOnRoomCompletedEvent : kOnRoomUpgradeEvent);
        if (completed) {
            _windowManager.OpenPanel(WindowId::RoomRewardPanel);
            // Ids have to stay below AvailableRooms: if that were 3, finishing room 1 would add
            // room 2, and finishing room 2 would add nothing. The id is read before push_back,
            // which may move the elements, so the room reference should not be used after it.
            if (const int next = room.RoomId + 1; next < RoomComponent::AvailableRooms) {
                _playerProfile->RoomData.Rooms.push_back({.RoomId = next});
            }
        }
        // Follows the completed flag and the new room, so that one save can take in both. The
        // claim in the reward panel depends on the backend having heard of the completion.
        _roomComponent->Save();
        UpdateProgress();
    }

    void UpdateProgress() {
        // The model comes first, because the slider and the button's label are both drawn from it.
        _model->ProgressValue = _roomComponent->GetProgress();
        Target->UpdateProgressSlider();
    }

    void OnInfoClick() {
        _analyticsManager.SetEvent(kOnEnergyHintClickEvent);
        _windowManager.OpenWindow(WindowId::EnergyHintWindow);
    }

    /// The profile is a part of the lobby, which lies beneath both the window and the room.
    void OnProfileStateChanged(bool isProfileOpen) {
        Target->ChangeActiveState(!isProfileOpen);
        _roomComponent->ChangeState(!isProfileOpen);
    }

    WindowManager& _windowManager = Service<WindowManager>();
    AnalyticsManager& _analyticsManager = Service<AnalyticsManager>();
    const Ref<RoomComponent> _roomComponent = ServiceLocator::Instance()->RoomComponent;
    const std::shared_ptr<PlayerProfile> _playerProfile =
        Service<Varnholt::DataHolder::DataHolderManager>().GetData<PlayerProfile>();
    std::shared_ptr<RoomWindowModel> _model;
};

static const bool kRegistered = RegisterController<RoomWindowController>();

} // namespace Game::Windows::RoomWindow
