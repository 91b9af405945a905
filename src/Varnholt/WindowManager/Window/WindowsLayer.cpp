/*
 * Keeps one slot for the active full window and one for the active popup, with a stack of covered
 * popups and a queue of windows awaiting their turn. DoShow fills the slots: a new full window
 * destroys the old one, while a new popup only switches off the one it covers. HideScreen empties
 * a slot, then brings back the last covered popup or, if there is none, raises the next queued
 * request through OPEN_WINDOW_OF_QUEUE. A screen's CloseRequest ends in the same HideScreen.
 */
#include "Varnholt/WindowManager/Window/WindowsLayer.h"

#include "Engine/Log.h"
#include "Engine/Wait.h"
#include "Varnholt/WindowManager/Window/AWindowView.h"
#include "Varnholt/WindowManager/Window/WindowParaLayer.h"

using namespace Engine;

namespace Varnholt::WindowManager {

namespace {

constexpr double kQueueDelay = 0.001;

void LogAlreadyOpen(const std::string& tag, const AWindowView& window) {
    Log::Error(tag + " The requested WindowId (" + window.WindowId.Name() + ") is already open! ");
}

} // namespace

void WindowsLayer::ShowScreen(BaseWindowView& screen, bool addToHistory) {
    // The reference cast throws std::bad_cast for a screen that is not an AWindowView.
    DoShow(dynamic_cast<AWindowView&>(screen), addToHistory);
}

void WindowsLayer::HideScreen(BaseWindowView& screen) {
    auto& window = dynamic_cast<AWindowView&>(screen);
    Ref<AWindowView>& slot = window.IsPopup() ? _activePopup : _activeWindow;
    if (slot.Get() != &window) {
        // A covered popup just goes, and whatever is on top stays.
        RemoveFromHistory(window);
        window.Release();
        return;
    }

    if (window.IsPopup()) {
        // The background is judged after a delay, so the check sees the outcome of the steps
        // below.
        _priorityParaLayer->UpdateDarkBackground();
    }
    // Emptied before Hide, so a controller's HideStart no longer finds this window active, and a
    // popup raised below meets a free slot.
    slot = nullptr;
    window.Hide(true);

    if (!_windowHistory.empty()) {
        ShowPreviousInHistory();
    } else if (!_windowQueue.empty()) {
        ShowNextInQueue();
    }
}

void WindowsLayer::Initialize() {
    AUILayer::Initialize();
    _windowQueue.clear();
    _windowHistory.clear();
}

void WindowsLayer::SetContainer(BaseWindowView& screen) {
    auto* window = dynamic_cast<AWindowView*>(&screen);
    if (!window) {
        Log::Error("[WindowUILayer] Screen " + screen.GetObject().GetName() + " is not a Window!");
    }
    if (window && window->IsPopup()) {
        _priorityParaLayer->AddScreen(*window);
    } else {
        AUILayer::SetContainer(screen);
    }
}

void WindowsLayer::HideAll() {
    // The base hides the views directly and not through HideScreen, so no covered popup or queued
    // window is raised in between.
    AUILayer::HideAll();
    _activeWindow = nullptr;
    _activePopup = nullptr;
    _priorityParaLayer->UpdateDarkBackground();
    _windowHistory.clear();
    _windowQueue.clear();
}

void WindowsLayer::HidePopups() {
    // Queue and history are emptied first, otherwise HideScreen below would raise a queued window
    // or a covered popup.
    _windowQueue.clear();
    for (const WindowHistoryEntry& covered : std::exchange(_windowHistory, {})) {
        covered.Screen->Release();
    }
    if (_activePopup) {
        HideScreen(*_activePopup);
    }
}

void WindowsLayer::EnqueueWindow(QueueWindowData request) {
    _windowQueue.push_back(std::move(request));
}

void WindowsLayer::ShowNextInQueue() {
    Run(RaiseNextInQueue());
}

void WindowsLayer::Bind(Fields& fields) {
    fields.Get("priorityParaLayer", _priorityParaLayer);
}

void WindowsLayer::ProcessScreenRegister(const ScreenId& id, BaseWindowView& screen) {
    AUILayer::ProcessScreenRegister(id, screen);
    screen.CloseRequest.Add(this, &WindowsLayer::OnCloseRequestedByWindow);
}

void WindowsLayer::ProcessScreenUnregister(const ScreenId& id, BaseWindowView& screen) {
    AUILayer::ProcessScreenUnregister(id, screen);
    screen.CloseRequest.Remove(this, &WindowsLayer::OnCloseRequestedByWindow);
    RemoveFromHistory(screen);
}

void WindowsLayer::DoShow(AWindowView& window, bool addToHistory) {
    if (&window == ActiveWindow()) {
        LogAlreadyOpen("[ActiveWindow]", window);
        return;
    }
    if (&window == ActivePopup()) {
        LogAlreadyOpen("[ActivePopup]", window);
        return;
    }

    if (window.IsPopup()) {
        // A covered popup that is opened again must not stay in the history as well. With A under
        // B and history kept, opening A turns [A] into [B], and closing A brings B back.
        RemoveFromHistory(window);
        CoverActivePopup(addToHistory);
        if (window.DimsBackground()) {
            _priorityParaLayer->ShowDarkBackground();
        } else {
            _priorityParaLayer->UpdateDarkBackground();
        }
        _activePopup = &window;
    } else {
        if (_activeWindow) {
            _activeWindow->Hide(true);
        }
        _activeWindow = &window;
    }
    WindowHistoryEntry{&window}.Show();
}

void WindowsLayer::CoverActivePopup(bool addToHistory) {
    const Ref<AWindowView> covered = std::exchange(_activePopup, nullptr);
    if (!covered) {
        return;
    }
    if (addToHistory) {
        _windowHistory.push_back({covered});
    }
    covered->Hide(false);
}

void WindowsLayer::ShowPreviousInHistory() {
    // Copied because pop_back destroys the entry. With popups A, B and C opened in turn the
    // history is [A, B]; closing C shows B and leaves [A].
    const WindowHistoryEntry previous = _windowHistory.back();
    _windowHistory.pop_back();
    DoShow(*previous.Screen, false);
}

void WindowsLayer::RemoveFromHistory(const BaseWindowView& screen) {
    std::erase_if(_windowHistory, [&](const WindowHistoryEntry& entry) { return entry.Screen.Get() == &screen; });
}

void WindowsLayer::WindowHistoryEntry::Show() const {
    Screen->Show();
}

Task<> WindowsLayer::RaiseNextInQueue() {
    co_await Delay(kQueueDelay);
    // HideAll or HidePopups may have cleared the queue during the delay.
    if (!_windowQueue.empty()) {
        // Taken off the queue before the event is raised, so a handler that changes the queue
        // cannot affect this request.
        const QueueWindowData request = std::move(_windowQueue.front());
        _windowQueue.pop_front();
        OPEN_WINDOW_OF_QUEUE(request);
    }
}

void WindowsLayer::OnCloseRequestedByWindow(BaseWindowView& screen) {
    HideScreen(screen);
}

} // namespace Varnholt::WindowManager
