/*
 * Gathers the main scene's camera, UI layers and helpers in one struct, which ContentRoot fills in
 * its Bind and hands out as const.
 */
#pragma once

#include "Engine/Camera.h"
#include "Engine/Widgets/UiRaycaster.h"
#include "Engine/Widgets/UiScaler.h"

namespace Game::Components {
// Declarations are enough here, as the struct holds only Refs to these types.
class AppReviewComponent;
class PanelsLayer;
class WindowsLayer;
} // namespace Game::Components

namespace Common {

/// The fixed parts of the main scene.
struct SceneComponents {
    Engine::Camera MainCamera;
    Engine::UiRaycaster UiRaycaster;
    Engine::Ref<Game::Components::PanelsLayer> PanelsLayer;
    Engine::Ref<Game::Components::WindowsLayer> WindowsLayer;
    Engine::UiScaler UiScaler;
    Engine::Ref<Game::Components::AppReviewComponent> AppReviewComponent;
};

} // namespace Common
