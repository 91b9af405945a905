/*
 * Shows the player's started patterns in two lists that share one grid. Init must come before the
 * page is first enabled, because Show uses the grid and the progress component that it sets up.
 * Enabling the page scans the device if there are no lists yet or progress was cleared, and a
 * clear that arrives later rebuilds them with input locked. Which list is selected is not stored:
 * the button that cannot be tapped tells it.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/MyWork/MyWorkView.h"

#include "Engine/Wait.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Common/Spinner.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/MyWork/ProgressItems.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyPageItem.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Top/TopNavigationView.h"
#include "Varnholt/DIContainer/Services.h"

using namespace Engine;

namespace Game::Windows::LobbyWingowNew {

namespace {

const bool kRegistered = RegisterComponent<MyWorkView>("MyWorkView");

/// Blocks all input while it lives, so a task that fails or is dropped cannot leave the game deaf.
class InputLock {
public:
    explicit InputLock(UiRaycaster raycaster) : _raycaster(std::move(raycaster)) { _raycaster.SetEnabled(false); }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
    ~InputLock() { _raycaster.SetEnabled(true); }

private:
    UiRaycaster _raycaster;
};

} // namespace

void MyWorkView::Bind(Fields& fields) {
    fields.Get("lobbyPageItem", _lobbyPageItem);
    fields.Get("inProgress", _inProgress);
    fields.Get("completed", _completed);
    fields.Get("inProgressView", _inProgressView);
    fields.Get("completedView", _completedView);
    fields.Get("pendingIcon", _pendingIcon);
}

void MyWorkView::Init() {
    const auto& root = Varnholt::DIContainer::Service<Common::ContentRoot>();
    _realSize = root.GetRealScreenSize();
    _deviceType = root.GetDeviceType();
    _uiRaycaster = root.GetSceneComponents().UiRaycaster;
    _progressComponent = ServiceLocator::Instance()->ProgressComponent;
    _lobbyPageItem->Init(_realSize.X, _deviceType);

    _inProgress.OnClick().Add(this, &MyWorkView::InProgressClick);
    _completed.OnClick().Add(this, &MyWorkView::CompletedClick);
    _progressComponent->OnClearClick.Add(this, &MyWorkView::OnClearClick);
}

void MyWorkView::OnEnable() {
    StartRoutine(Show());
}

void MyWorkView::OnDisable() {
    // The page can be hidden while Show still waits for the scan and has not reached its own Stop.
    Tween::Kill(_pendingIcon);
}

Task<> MyWorkView::Show() {
    Common::Spinner::Start(_pendingIcon);
    // Lists from an earlier visit appear at once, even if a new scan follows.
    InProgressClick();
    if (!_initialized || _progressComponent->Cleared) {
        // Runs beside the scan instead of being awaited, so cells are made while the files are
        // read.
        StartRoutine(PrepareCells());
        co_await SetItemsData();
        FillGrid();
    }
    Common::Spinner::Stop(_pendingIcon);
}

Task<> MyWorkView::PrepareCells() {
    // A screenful of cells made in one frame would stall it, and the scan leaves the frames idle.
    while (_lobbyPageItem->PrepareCell()) {
        co_await NextFrame();
    }
}

void MyWorkView::OnClearClick() {
    if (_initialized) {
        Run(Rebuild());
    }
}

Task<> MyWorkView::Rebuild() {
    // Lives in the coroutine's frame, so input stays off across the wait until the grid is filled.
    const InputLock lock(_uiRaycaster);
    co_await SetItemsData();
    FillGrid();
}

Task<> MyWorkView::SetItemsData() {
    const std::vector<ProgressItem> items = co_await GetProgressItems();
    // Comes after the wait, so a scan that throws leaves the old lists, and the Cleared flag still
    // asks for another.
    _categoriesDictionary = {};
    for (const ProgressItem& item : items) {
        // Keeps the scan's order within each list: patterns 5, 9 and 2 at 100, 40 and 100 percent
        // give 5, 2 as completed and 9 in progress.
        _categoriesDictionary[item.Percents == 100 ? kCompleted : kInProgress].Items.push_back(item.PatternId);
    }
    _initialized = true;
    _progressComponent->Cleared = false;
}

void MyWorkView::Select(List list) {
    _inProgressView->UpdateState(list == kInProgress);
    _completedView->UpdateState(list == kCompleted);
    // Must precede FillGrid, which reads the selection back from these buttons.
    _inProgress.SetInteractable(list != kInProgress);
    _completed.SetInteractable(list != kCompleted);
    if (_initialized) {
        // SetItemData keeps the scroll position, so a newly chosen list has to be moved to its top
        // here.
        _lobbyPageItem->GetScrollView().SetOffset(0);
        FillGrid();
    }
}

void MyWorkView::FillGrid() {
    const List selected = _inProgress.IsInteractable() ? kCompleted : kInProgress;
    // Passes a copy, so the list is still here for the next switch. Sorting by id is off to keep
    // the last saved first.
    _lobbyPageItem->SetItemData(_categoriesDictionary[selected], false);
}

} // namespace Game::Windows::LobbyWingowNew
