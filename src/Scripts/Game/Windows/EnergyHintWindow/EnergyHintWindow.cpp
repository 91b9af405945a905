/*
 * Shows a hint window whose one action is to close it. A click goes from the button to the view's
 * event, and the controller answers by closing the window through the window manager.
 */
#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;

/// Explains where energy comes from and what it is for.
namespace Game::Windows::EnergyHintWindow {

class EnergyHintWindowView : public ModuleComponent {
public:
    Event<> EventOnCloseClick;

private:
    void Bind(Fields& fields) override { fields.Get("closeButton", _closeButton); }
    // Paired with OnDisable, so that showing the view again does not add a second listener.
    void OnEnable() override { _closeButton.OnClick().Add(this, &EnergyHintWindowView::OnCloseClick); }
    void OnDisable() override { _closeButton.OnClick().Remove(this, &EnergyHintWindowView::OnCloseClick); }
    void OnCloseClick() { EventOnCloseClick(); }

    Button _closeButton;
};

class EnergyHintWindowController : public WindowModuleController<EnergyHintWindowView, WindowId> {
public:
    EnergyHintWindowController() : WindowModuleController(WindowId::EnergyHintWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        // Taken off again in UnSubscribe, so that handlers do not pile up from one opening to the
        // next.
        Target->EventOnCloseClick.Add(this, &EnergyHintWindowController::Close);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->EventOnCloseClick.RemoveAll(this);
    }

private:
    void Close() { _windowManager.CloseWindowById(Id); }

    Managers::WindowManager& _windowManager = Service<Managers::WindowManager>();
};

// The controller is registered only if the registration of the component returned true.
static const bool kRegistered =
    RegisterComponent<EnergyHintWindowView>("EnergyHintWindowView") && RegisterController<EnergyHintWindowController>();

} // namespace Game::Windows::EnergyHintWindow
