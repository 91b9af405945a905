#pragma once

#include "Engine/Object.h"
#include "Engine/Texture.h"

namespace Engine {

/// Draws the object and all below it off screen, one pixel to the UI unit, whatever the size of the window and
/// wherever the object lies. The texture is opaque and point-filtered. Gives null when nothing can be drawn.
std::shared_ptr<Texture> Capture(const Object& object);

/// What the window shows, in its own pixels.
std::shared_ptr<Texture> CaptureScreen();

} // namespace Engine
