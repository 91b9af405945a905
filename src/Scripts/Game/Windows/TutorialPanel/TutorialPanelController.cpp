/*
 * Leads the player through the tutorial slides and closes the panel after the last. The controller
 * and the view share one model: a click on the next button reaches the controller, which advances
 * the slide index there and asks the view to redraw from it.
 */
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/Windows/TutorialPanel/TutorialPanelData.h"
#include "Scripts/Game/Windows/TutorialPanel/TutorialPanelView.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;

namespace Game::Windows::TutorialPanel {

class TutorialPanelController : public WindowModuleController<TutorialPanelView, TutorialPanelData, WindowId> {
public:
    TutorialPanelController() : WindowModuleController(WindowId::TutorialPanel) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        SetModel();
        Target->Model(_model);
        Target->EventOnCloseClick.Add(this, &TutorialPanelController::OnCloseClick);
        Target->EventOnNextClick.Add(this, &TutorialPanelController::OnNextClick);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->EventOnCloseClick.RemoveAll(this);
        Target->EventOnNextClick.RemoveAll(this);
    }

private:
    void SetModel() {
        _model = std::make_shared<TutorialPanelModel>();
        // A panel opened without data counts as one without a close button.
        _model->ShowCloseButton = Data() && Data()->ShowCloseButton;
    }

    void OnNextClick() {
        // Slides count from 0, so the seven of them are 0 to 6. The click on slide 6 raises the
        // index to 7, which has no slide, so the view is not redrawn and the panel closes instead.
        if (++_model->CurrentSlideId < kSlideCount) {
            Target->UpdateModel();
            return;
        }
        // A replay, which has the close button, must leave the game's state as it is.
        if (!_model->ShowCloseButton) {
            _stateMachine.UpdateStateFrom(States::StateType::TutorialState);
        }
        _windowManager.ClosePanelById(Id);
    }

    void OnCloseClick() { _windowManager.ClosePanelById(Id); }

    Managers::WindowManager& _windowManager = Service<Managers::WindowManager>();
    Managers::StateMachineManager& _stateMachine = Service<Managers::StateMachineManager>();
    std::shared_ptr<TutorialPanelModel> _model;
};

static const bool kRegistered = RegisterController<TutorialPanelController>();

} // namespace Game::Windows::TutorialPanel
