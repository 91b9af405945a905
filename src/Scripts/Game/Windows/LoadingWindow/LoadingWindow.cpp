#include "Scripts/Game/Windows/WindowId.h"
#include "Varnholt/MVC/ModuleView.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Varnholt::MVC;

/// Covers the start-up until the next full window replaces it. All that it shows is in its template.
namespace Game::Windows::LoadingWindow {

struct LoadingWindowModel : Model {};

class LoadingWindowView : public ModuleView<LoadingWindowModel> {};

class LoadingWindowController : public WindowModuleController<LoadingWindowView, WindowId> {
public:
    LoadingWindowController() : WindowModuleController(WindowId::LoadingWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        Target->Model(std::make_shared<LoadingWindowModel>());
    }
};

static const bool kRegistered =
    RegisterComponent<LoadingWindowView>("LoadingWindowView") && RegisterController<LoadingWindowController>();

} // namespace Game::Windows::LoadingWindow
