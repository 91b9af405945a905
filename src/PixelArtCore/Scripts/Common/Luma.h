#pragma once

#include "Engine/Color.h"

namespace PixelArtCore::Common {

/// How bright the colour looks, from 0 to 1.
inline float Luma(Engine::Color color) {
    return 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
}

} // namespace PixelArtCore::Common
