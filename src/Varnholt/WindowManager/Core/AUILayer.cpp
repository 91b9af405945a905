/*
 * Keeps the registry that maps ids to screens and turns requests by id into calls on the derived
 * layer's ShowScreen and HideScreen. Registration also subscribes to the screen's ScreenDestroyed,
 * so a destroyed screen drops out by itself. Registering and unregistering pass through virtual
 * Process methods, which a derived layer can extend.
 */
#include "Varnholt/WindowManager/Core/AUILayer.h"

#include "Engine/Log.h"
#include "Varnholt/WindowManager/Panel/APanelView.h"
#include "Varnholt/WindowManager/Window/AWindowView.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::WindowManager {

void AUILayer::Initialize() {
    _registeredScreens.clear();
}

void AUILayer::SetContainer(BaseWindowView& screen) {
    screen.GetObject().SetParent(GetObject());
}

void AUILayer::HideAll() {
    // Walks a copy, so the registry may change while a screen is being hidden without invalidating
    // the loop.
    for (const Entry& entry : std::vector(_registeredScreens)) {
        entry.Screen->Hide(true);
        // A popup that another covers is hidden already, and would otherwise stay behind, listening, for good.
        if (!entry.Screen->IsReleased()) {
            entry.Screen->Release();
        }
    }
}

void AUILayer::RegisterScreen(const ScreenId& id, BaseWindowView& screen) {
    // The first holder of an id keeps it: a second screen is logged, left out and not subscribed
    // to.
    if (HasScreen(id)) {
        Log::Error("[AUILayerController] Screen controller already registered for id: " + id.Name());
    } else {
        ProcessScreenRegister(id, screen);
    }
}

void AUILayer::UnregisterScreen(const ScreenId& id, BaseWindowView& screen) {
    if (HasScreen(id)) {
        ProcessScreenUnregister(id, screen);
    } else {
        Log::Error("[AUILayerController] Screen controller not registered for id: " + id.Name());
    }
}

void AUILayer::ShowScreenById(const ScreenId& id, bool addToHistory) {
    if (BaseWindowView* screen = FindScreen(id)) {
        ShowScreen(*screen, addToHistory);
    } else {
        Log::Error("[AUILayerController] Screen ID " + id.Name() + " not registered to this layer!");
    }
}

void AUILayer::HideScreenById(const ScreenId& id) {
    if (BaseWindowView* screen = FindScreen(id)) {
        HideScreen(*screen);
    } else {
        Log::Error("[AUILayerController] Could not hide Screen ID " + id.Name() +
                   " as it is not registered to this layer!");
    }
}

BaseWindowView* AUILayer::FindScreen(const ScreenId& id) const {
    // A linear search for the first match; the refusal of duplicates in RegisterScreen keeps the
    // ids unique.
    const auto entry = std::ranges::find(_registeredScreens, id, &Entry::Id);
    return entry == _registeredScreens.end() ? nullptr : entry->Screen.Get();
}

APanelView* AUILayer::GetAPanelViewById(const ScreenId& id) const {
    return dynamic_cast<APanelView*>(FindScreen(id));
}

AWindowView* AUILayer::GetWindowViewById(const ScreenId& id) const {
    return dynamic_cast<AWindowView*>(FindScreen(id));
}

void AUILayer::ProcessScreenRegister(const ScreenId& id, BaseWindowView& screen) {
    // ScreenDestroyed passes only the screen, so the id has to be stored on it for
    // OnScreenDestroyed to look up.
    screen.WindowId = id;
    _registeredScreens.push_back({id, &screen});
    screen.ScreenDestroyed.Add(this, &AUILayer::OnScreenDestroyed);
}

void AUILayer::ProcessScreenUnregister(const ScreenId& id, BaseWindowView& screen) {
    std::erase_if(_registeredScreens, [&](const Entry& entry) { return entry.Id == id; });
    screen.ScreenDestroyed.Remove(this, &AUILayer::OnScreenDestroyed);
}

void AUILayer::OnScreenDestroyed(BaseWindowView& screen) {
    // Unregistering erases by id, whoever holds it. Comparing the pointers keeps a late
    // destruction from evicting another instance registered under the same id.
    if (FindScreen(screen.WindowId) == &screen) {
        UnregisterScreen(screen.WindowId, screen);
    }
}

} // namespace Varnholt::WindowManager
