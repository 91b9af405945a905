#pragma once

#include "Engine/Geometry.h"

/// The portrait screen that the game believes it runs on. It takes its shape from the window at launch and keeps it;
/// a window of another shape shows it scaled and centred. It is 1920 pixels high whatever the window's size.
namespace Engine::Screen {

Vector2 Size();

/// Width divided by height.
float Aspect();

} // namespace Engine::Screen
