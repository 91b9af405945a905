/*
 * Fetches the UI raycaster and the layers for panels and windows from the scene's components, for
 * the base window manager to work with.
 */
#include "Scripts/Game/Managers/WindowManager.h"

#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Components/Layers.h"

namespace Game::Managers {

WindowManager::WindowManager() : _contentRoot(Varnholt::DIContainer::Service<Common::ContentRoot>()) {}

void WindowManager::SetData() {
    const Common::SceneComponents& scene = _contentRoot.GetSceneComponents();
    _uiRaycaster = scene.UiRaycaster;
    _panelsLayer = scene.PanelsLayer;
    _windowsLayer = scene.WindowsLayer;
}

} // namespace Game::Managers
