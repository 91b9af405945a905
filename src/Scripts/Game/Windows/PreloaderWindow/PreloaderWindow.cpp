#include "Scripts/Game/Windows/WindowId.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Varnholt::MVC;

/// Covers the way from the lobby into a game. The game window closes it.
namespace Game::Windows::PreloaderWindow {

class PreloaderWindowView : public ModuleComponent {};

class PreloaderWindowController : public WindowModuleController<PreloaderWindowView, WindowId> {
public:
    PreloaderWindowController() : WindowModuleController(WindowId::PreloaderWindow) {}
};

static const bool kRegistered =
    RegisterComponent<PreloaderWindowView>("PreloaderWindowView") && RegisterController<PreloaderWindowController>();

} // namespace Game::Windows::PreloaderWindow
