/*
 * Parents the popups and switches the dark background. ShowDarkBackground acts at once, while
 * UpdateDarkBackground decides after a delay from the popups that are still active.
 */
#include "Varnholt/WindowManager/Window/WindowParaLayer.h"

#include "Engine/Wait.h"
#include "Varnholt/WindowManager/Window/AWindowView.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::WindowManager {

static const bool kRegistered = RegisterComponent<WindowParaLayer>("WindowParaLayer");

static constexpr double kUpdateDelay = 0.15;

void WindowParaLayer::AddScreen(AWindowView& popup) {
    popup.GetObject().SetParent(GetObject());
    _containedScreens.emplace_back(&popup);
}

void WindowParaLayer::ShowDarkBackground() {
    SetDarkened(true);
}

void WindowParaLayer::UpdateDarkBackground() {
    Run(UpdateBG());
}

void WindowParaLayer::Bind(Fields& fields) {
    fields.GetOptional("darkenBgObject", _darkenBgObject);
}

Task<> WindowParaLayer::UpdateBG() {
    co_await Delay(kUpdateDelay);
    // Judged after the delay: if one dimming popup closes and another opens meanwhile, the second
    // is found and the background stays on. A popup may be destroyed by now, hence the null test.
    SetDarkened(std::ranges::any_of(_containedScreens, [](const Ref<AWindowView>& popup) {
        return popup && popup->DimsBackground() && popup->GetObject().IsActive();
    }));
}

void WindowParaLayer::SetDarkened(bool darkened) {
    _darkenBgObject.SetActive(darkened);
    // Destroyed popups leave the list only here.
    std::erase_if(_containedScreens, [](const Ref<AWindowView>& popup) { return !popup; });
}

} // namespace Varnholt::WindowManager
