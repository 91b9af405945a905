/*
 * Drives one screen from attachment to destruction: Subscribe fills the controller list, Show and
 * Hide notify the controllers and switch the object, and Release ends it. A repeated Show or Hide
 * returns early through _isShowed, and _isReleased bars a Show after Release. OnDestroy hands the
 * controllers back and then tells the listeners of ScreenDestroyed.
 */
#include "Varnholt/WindowManager/Core/BaseWindowView.h"

#include "Engine/Log.h"
#include "Varnholt/MVC/ModuleManager.h"

using namespace Engine;

namespace Varnholt::WindowManager {

static constexpr char kShowAnimationKey[] = "Show";
static constexpr char kCloseAnimationKey[] = "Close";

const MVC::ControllerList& BaseWindowView::Subscribe(MVC::ModuleManager& moduleManager,
                                                     const std::shared_ptr<MVC::WindowData>& data) {
    // Kept because OnDestroy returns the controllers to this same manager.
    _moduleManager = &moduleManager;
    moduleManager.Subscribe(*this, _controllers, data);
    return _controllers;
}

void BaseWindowView::Show() {
    if (_isShowed || _isReleased || _controllers.empty()) {
        return;
    }
    // Set before the controllers run, so a Show made from within ShowStart returns at once.
    _isShowed = true;
    for (const auto& controller : _controllers) {
        controller->ShowStart();
    }
    HierarchyFixOnShow();
    OnPropertiesSet();
    _isVisible = true;
    GetObject().SetActive(true);
}

void BaseWindowView::Hide(bool needToDestroy) {
    // Cleared before the controllers are told, so HideStart runs once per Show even if a
    // controller calls Hide again.
    if (!std::exchange(_isShowed, false)) {
        return;
    }
    for (const auto& controller : _controllers) {
        controller->HideStart();
    }
    _isVisible = false;
    if (needToDestroy) {
        Release();
    } else {
        GetObject().SetActive(false);
    }
}

void BaseWindowView::Release() {
    _isReleased = true;
    GetObject().Destroy();
}

void BaseWindowView::StartInAnimation() const {
    SetTrigger(kShowAnimationKey);
}

void BaseWindowView::StartOutAnimation() const {
    SetTrigger(kCloseAnimationKey);
}

void BaseWindowView::Bind(Fields& fields) {
    // A root with an opening clip of its own, such as a Dialog, need not say so twice.
    if (GetObject().Has("animationIn")) {
        _animationIn = GetObject().Get("animationIn").As<float>();
    }
    fields.GetOptional("animator", _animator);
    // Read after the root's own value, so the view's field wins: 0.5 on the root and 0.3 here give
    // 0.3.
    fields.GetOptional("animationIn", _animationIn);
    fields.GetOptional("animationOut", _animationOut);
    fields.GetOptional("showAnimationEverytime", _showAnimationEverytime);
}

void BaseWindowView::OnEnable() {
    AddListeners();
    if (_showAnimationEverytime) {
        StartInAnimation();
    }
}

void BaseWindowView::OnDisable() {
    RemoveListeners();
}

void BaseWindowView::OnDestroy() {
    _isReleased = true;
    // The list is taken out first, so the view holds no controllers while they are torn down.
    for (auto& controller : std::exchange(_controllers, {})) {
        // A controller that fails to let go is not reused, and the layer still learns that the screen has gone.
        Log::Catching([&] {
            controller->UnSubscribe();
            controller->Dispose();
            _moduleManager->PopController(std::move(controller));
        });
    }
    // Has to come before the clearing below, which would otherwise remove the layer's handler
    // before it hears of the destruction.
    ScreenDestroyed(*this);
    CloseRequest.Clear();
    ScreenDestroyed.Clear();
}

void BaseWindowView::SetTrigger(const char* key) const {
    if (_animator) {
        _animator.SetTrigger(key);
    }
}

} // namespace Varnholt::WindowManager
