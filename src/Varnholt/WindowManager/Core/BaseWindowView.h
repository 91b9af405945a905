#pragma once

#include "Engine/Widgets/Animator.h"
#include "Varnholt/MVC/ModuleController.h"
#include "Varnholt/WindowManager/Core/IUIScreenController.h"

namespace Varnholt::MVC {
class ModuleManager;
}

namespace Varnholt::WindowManager {

/// The component on a screen's root that owns its controllers. What the screen shows is the work of the module views
/// beside it.
///
/// Optional fields: animator, which gets the triggers "Show" and "Close"; animationIn and animationOut, the lengths of
/// its clips in seconds; showAnimationEverytime, to set "Show" whenever the screen is switched on.
class BaseWindowView : public Engine::Component, public IUIScreenController {
public:
    /// Attaches the controllers. Called once, right after the template is instantiated.
    const MVC::ControllerList& Subscribe(MVC::ModuleManager& moduleManager,
                                         const std::shared_ptr<MVC::WindowData>& data);

    bool IsVisible() const override { return _isVisible; }
    /// A view without controllers is never shown.
    void Show() override;
    /// Does nothing to a view that is hidden already.
    void Hide(bool needToDestroy) override;

    /// Destroys the screen at the end of the frame, whether it is shown or not.
    void Release();
    bool IsReleased() const { return _isReleased; }

    void StartInAnimation() const;
    void StartOutAnimation() const;
    float AnimationInDuration() const { return _animationIn; }
    float AnimationOutDuration() const { return _animationOut; }

protected:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void OnPropertiesSet() {}
    virtual void HierarchyFixOnShow() {}

private:
    void SetTrigger(const char* key) const;

    Engine::Animator _animator;
    float _animationIn = 0;
    float _animationOut = 0;
    bool _showAnimationEverytime = false;

    bool _isShowed = false;
    bool _isVisible = false;
    bool _isReleased = false;
    MVC::ModuleManager* _moduleManager = nullptr;
    MVC::ControllerList _controllers;
};

} // namespace Varnholt::WindowManager
