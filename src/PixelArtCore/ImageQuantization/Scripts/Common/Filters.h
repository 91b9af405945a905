#pragma once

#include "Engine/Texture.h"

namespace ImageQuantization::Common::Filters {

/// Both amounts run from -255 to 255, and 0 changes nothing. The result is opaque.
std::vector<Engine::Color32> ChangeContrast(std::span<const Engine::Color32> colors, float brightness, float contrast);

/// Black and white, from the red channel alone. The border stays transparent.
std::vector<Engine::Color32> EdgeDetection(const Engine::Texture& picture);

/// Limits the value to a channel's range and drops its fraction.
std::uint8_t Truncate(float value);

} // namespace ImageQuantization::Common::Filters
