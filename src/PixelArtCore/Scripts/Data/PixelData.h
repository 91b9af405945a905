#pragma once

#include "Engine/Geometry.h"

namespace PixelArtCore::Data {

/// A request to put a colour into one cell.
struct PixelData {
    /// The cell's index.
    int Id = 0;
    Engine::Vector2Int MapPosition;
    /// The palette index.
    int ColorId = 0;
};

} // namespace PixelArtCore::Data
