/*
 * Opens and closes windows and panels by id on two layers. An open call shows the screen again if
 * its layer still holds it; otherwise it records an opening and loads the template, and OnLoaded
 * then places, subscribes, registers and shows the view. Closing a screen also cancels its
 * opening, which takes effect once the load is done. Queued windows are asked for by the windows
 * layer, through a signal that Initialize connects and Dispose removes.
 */
#include "Varnholt/WindowManager/BaseWindowManager.h"

#include "Engine/Scenes.h"
#include "Engine/Wait.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/MVC/ModuleManager.h"
#include "Varnholt/ResourceLoad/ResourceLoadManager.h"
#include "Varnholt/WindowManager/Panel/APanelView.h"
#include "Varnholt/WindowManager/Panel/PanelsLayer.h"
#include "Varnholt/WindowManager/Window/AWindowView.h"
#include "Varnholt/WindowManager/Window/WindowsLayer.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::WindowManager {

/// A screen on its way from the open call to its layer.
struct BaseWindowManager::Opening {
    AUILayer& Layer;
    ScreenId Id;
    std::shared_ptr<MVC::WindowData> Data;
    bool AddToHistory = true;
    // Set by CancelOpenings while the opening is under way, and read by OnLoaded.
    bool IsCancelled = false;
};

namespace {

// The references are taken by value, because the coroutine goes on after Close has returned.
Task<> HideAfterOutAnimation(Ref<AUILayer> layer, Ref<BaseWindowView> view) {
    view->StartOutAnimation();
    co_await Delay(view->AnimationOutDuration());
    layer->HideScreen(*view);
}

} // namespace

BaseWindowManager::BaseWindowManager()
    : _moduleManager(DIContainer::Service<MVC::ModuleManager>()),
      _resourceLoadManager(DIContainer::Service<ResourceLoad::ResourceLoadManager>()) {}

void BaseWindowManager::Initialize() {
    SetData();
    _panelsLayer->Initialize();
    _windowsLayer->Initialize();
    _windowsLayer->OPEN_WINDOW_OF_QUEUE.Add(this,
                                            [this](const QueueWindowData& request) { OpenWindowByQueue(request); });
}

void BaseWindowManager::Dispose() {
    if (_windowsLayer) {
        // The handler holds this manager, so it must not stay connected after the manager is gone.
        _windowsLayer->OPEN_WINDOW_OF_QUEUE.RemoveAll(this);
    }
}

template <class TView>
void BaseWindowManager::Open(Opening request) {
    if (const BaseWindowView* held = request.Layer.FindScreen(request.Id); held && !held->IsReleased()) {
        // The request's data is not used on this path: the screen keeps what it was subscribed
        // with.
        request.Layer.ShowScreenById(request.Id, true);
        return;
    }

    // Finished openings are dropped first, because the search below uses what lock() gives without
    // checking it.
    std::erase_if(_openings, [](const auto& opening) { return opening.expired(); });
    const bool isLoading = std::ranges::any_of(_openings, [&](const auto& entry) {
        const auto other = entry.lock();
        // A cancelled opening does not count, so a screen closed while loading can be opened again
        // at once, with a load of its own.
        return !other->IsCancelled && &other->Layer == &request.Layer && other->Id == request.Id;
    });
    if (isLoading) {
        return;
    }

    const auto opening = std::make_shared<Opening>(std::move(request));
    // The list only watches the opening. The callback below owns it, so the entry expires when the
    // loader lets go of the callback.
    _openings.push_back(opening);
    _resourceLoadManager.LoadTemplate<TView>(opening->Id.Name(), [this, opening](Ref<TView> view) {
        // Without a view there is nothing to undo, since no layer has heard of the screen yet.
        if (view) {
            OnLoaded(*opening, *view);
        }
    });
}

void BaseWindowManager::OpenWindow(const ScreenId& id, std::shared_ptr<MVC::WindowData> data) {
    Open<AWindowView>({*_windowsLayer, id, std::move(data)});
}

void BaseWindowManager::OpenPanel(const ScreenId& id, std::shared_ptr<MVC::WindowData> data) {
    Open<APanelView>({*_panelsLayer, id, std::move(data)});
}

void BaseWindowManager::AddToQueue(QueueWindowData request, bool showAfterAdd) {
    _windowsLayer->EnqueueWindow(std::move(request));
    if (showAfterAdd) {
        OpenWindowByQueue();
    }
}

void BaseWindowManager::OpenWindowByQueue(const QueueWindowData& request) {
    // The same path as OpenWindow, except that a newly loaded window is shown without being added
    // to the history.
    Open<AWindowView>(
        {.Layer = *_windowsLayer, .Id = request.WindowId, .Data = request.WindowData, .AddToHistory = false});
}

void BaseWindowManager::OpenWindowByQueue() {
    _windowsLayer->ShowNextInQueue();
}

// Takes a loaded view to its layer. A view that was cancelled on the way is released without being
// registered.
void BaseWindowManager::OnLoaded(const Opening& opening, BaseWindowView& view) {
    AUILayer& layer = opening.Layer;
    try {
        if (!opening.IsCancelled) {
            // Placed first, so that its controllers see the sizes it will have.
            layer.SetContainer(view);
            view.Subscribe(_moduleManager, opening.Data);
        }
    } catch (...) {
        // Half set up and known to no layer, it would cover the game for good.
        view.Release();
        throw;
    }
    // Asked again, because a controller may close its screen as it subscribes.
    if (opening.IsCancelled) {
        view.Release();
        return;
    }

    // Open lets a released screen be loaded anew while the layer still holds it, so the old one
    // has to give up the id first.
    if (BaseWindowView* closing = layer.FindScreen(opening.Id)) {
        layer.UnregisterScreen(opening.Id, *closing);
    }
    // Registered before it is shown, because the layer is told to show it by id.
    layer.RegisterScreen(opening.Id, view);
    layer.ShowScreenById(opening.Id, opening.AddToHistory);
    // Taps are locked while a window animates in; panels do not lock the screen.
    if (&layer == _windowsLayer.Get() && view.AnimationInDuration() > 0) {
        Scenes::Run(ChangeInteractableWithDelay(view.AnimationInDuration()));
    }
}

/// A null id cancels every opening on the layer.
void BaseWindowManager::CancelOpenings(const AUILayer& layer, const ScreenId* id) {
    // Entries may have expired, since only Open clears them out. Cancelling does not stop the
    // load: the flag makes OnLoaded release the view.
    for (const auto& entry : _openings) {
        if (const auto opening = entry.lock(); opening && &opening->Layer == &layer && (!id || opening->Id == *id)) {
            opening->IsCancelled = true;
        }
    }
}

void BaseWindowManager::CloseWindowById(const ScreenId& id) {
    Close(*_windowsLayer, id);
}

void BaseWindowManager::ClosePanelById(const ScreenId& id) {
    Close(*_panelsLayer, id);
}

void BaseWindowManager::Close(AUILayer& layer, const ScreenId& id) {
    // Comes before the search, because a screen that is still loading has no view to find but must
    // not appear later.
    CancelOpenings(layer, &id);
    BaseWindowView* view = layer.FindScreen(id);
    if (!view) {
        return;
    }
    if (view->AnimationOutDuration() > 0) {
        view->Run(HideAfterOutAnimation(&layer, view));
    } else {
        layer.HideScreenById(id);
    }
}

void BaseWindowManager::CloseAll() {
    CloseAllWindows();
    CloseAllPanels();
}

void BaseWindowManager::CloseAllPanels() {
    CancelOpenings(*_panelsLayer, nullptr);
    _panelsLayer->HideAll();
}

void BaseWindowManager::CloseAllWindows() {
    CancelOpenings(*_windowsLayer, nullptr);
    _windowsLayer->HideAll();
}

void BaseWindowManager::CloseAllPopups() {
    // An opening does not tell whether its window is a popup, so every opening on the windows
    // layer is cancelled.
    CancelOpenings(*_windowsLayer, nullptr);
    _windowsLayer->HidePopups();
}

void BaseWindowManager::UnregisterPanel(const ScreenId& id, APanelView& panel) {
    _panelsLayer->UnregisterScreen(id, panel);
}

void BaseWindowManager::UnregisterWindow(const ScreenId& id, AWindowView& window) {
    _windowsLayer->UnregisterScreen(id, window);
}

bool BaseWindowManager::IsPanelOpen(const ScreenId& id) const {
    return _panelsLayer->IsPanelVisible(id);
}

bool BaseWindowManager::IsScreenRegistered(const ScreenId& id) const {
    ScreenKind kind{};
    return IsScreenRegistered(id, kind);
}

bool BaseWindowManager::IsScreenRegistered(const ScreenId& id, ScreenKind& kind) const {
    // The windows layer is asked first, so an id registered on both layers counts as a window.
    kind = _windowsLayer->IsScreenRegistered(id)  ? ScreenKind::Window
           : _panelsLayer->IsScreenRegistered(id) ? ScreenKind::Panel
                                                  : ScreenKind::None;
    return kind != ScreenKind::None;
}

bool BaseWindowManager::HasRegisteredScreens() const {
    return _windowsLayer->HasRegisteredScreens();
}

APanelView* BaseWindowManager::GetAPanelViewById(const ScreenId& id) const {
    return _panelsLayer->GetAPanelViewById(id);
}

AWindowView* BaseWindowManager::GetWindowViewById(const ScreenId& id) const {
    return _windowsLayer->GetWindowViewById(id);
}

void BaseWindowManager::LockScreen() {
    _uiRaycaster.SetEnabled(false);
}

void BaseWindowManager::UnlockScreen() {
    _uiRaycaster.SetEnabled(true);
}

Task<> BaseWindowManager::ChangeInteractableWithDelay(float seconds, std::function<void()> callback) {
    LockScreen();
    co_await Delay(seconds);
    UnlockScreen();
    // Called after the unlock, so a callback that locks the screen again is not undone by this
    // task.
    if (callback) {
        callback();
    }
}

} // namespace Varnholt::WindowManager
