#pragma once

#include "PixelArtCore/ImageQuantization/Scripts/Core/Rgb.h"

#include <span>
#include <vector>

namespace ImageQuantization::Core::Quantize {

/// Replaces each pixel by its index in the returned colour map, which has at most maxColors entries.
std::vector<Rgb> QuantizeImage(std::span<Rgb> pixels, int maxColors);

} // namespace ImageQuantization::Core::Quantize
