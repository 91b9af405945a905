/*
 * Registers a waiting panel whose icon is animated for as long as the panel is enabled. The
 * controller adds no handlers, so nothing here closes it.
 */
#include "Scripts/Game/Common/Spinner.h"
#include "Scripts/Game/Windows/WindowId.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Varnholt::MVC;

/// Blocks the screen while something is awaited. Whoever opens it closes it.
namespace Game::Windows::PendingPanel {

class PendingPanelView : public ModuleComponent {
    void Bind(Fields& fields) override { fields.Get("pendingIcon", _pendingIcon); }
    void OnEnable() override { Common::Spinner::Start(_pendingIcon); }
    // Stopping here pairs with the start in OnEnable, so each showing begins its own spin.
    void OnDisable() override { Tween::Kill(_pendingIcon, true); }

    Object _pendingIcon;
};

class PendingPanelController : public WindowModuleController<PendingPanelView, WindowId> {
public:
    PendingPanelController() : WindowModuleController(WindowId::PendingPanel) {}
};

static const bool kRegistered =
    RegisterComponent<PendingPanelView>("PendingPanelView") && RegisterController<PendingPanelController>();

} // namespace Game::Windows::PendingPanel
