/*
 * Runs the toast panel: it copies the text and colour from the panel's data into a model, hands
 * that to the view, and closes the panel when the view reports that its animation is over.
 */
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/Windows/NotificationPanel/NotificationPanelData.h"
#include "Scripts/Game/Windows/NotificationPanel/NotificationPanelView.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;

namespace Game::Windows::NotificationPanel {

class NotificationPanelController
    : public WindowModuleController<NotificationPanelView, NotificationPanelData, WindowId> {
public:
    NotificationPanelController() : WindowModuleController(WindowId::NotificationPanel) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        _model = std::make_shared<NotificationPanelModel>();
        // Without data the model keeps its defaults, so the text stays empty.
        if (const auto data = Data()) {
            _model->NotificationText = data->NotificationText;
            _model->TextColor = data->TextColor;
        }
        Target->Model(_model);
        // Attaching after the model is soon enough, as the view raises this only when its 0.2 + 2
        // + 0.6 = 2.8 second sequence completes.
        Target->ON_CLOSE.Add(this, &NotificationPanelController::OnClose);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->ON_CLOSE.RemoveAll(this);
    }

private:
    void OnClose() { _windowManager.ClosePanelById(Id); }

    Managers::WindowManager& _windowManager = Service<Managers::WindowManager>();
    std::shared_ptr<NotificationPanelModel> _model;
};

static const bool kRegistered = RegisterController<NotificationPanelController>();

} // namespace Game::Windows::NotificationPanel
