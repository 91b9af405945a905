#pragma once

#include "PixelArtCore/Scripts/Data/PatternData.h"
#include "PixelArtCore/Scripts/Data/PixelData.h"
#include "PixelArtCore/Scripts/Data/ProgressData.h"

/// The cells that the boosters act on. Each change asks for its cell's own colour.
namespace PixelArtCore::Controllers::CellSelection {

std::vector<Data::PixelData> All(const Data::PatternData& pattern);
std::vector<Data::PixelData> OfColor(const Data::PatternData& pattern, int colorId);
std::vector<Data::PixelData> InCircle(const Data::PatternData& pattern, Engine::Vector2Int center, int diameter);

/// Of equally near cells the first wins. When the colour has no unpainted cell, the answer is the centre itself.
Engine::Vector2Int NearestUnpainted(const Data::PatternData& pattern, const Data::ProgressData& progress, int colorId,
                                    Engine::Vector2Int center);

} // namespace PixelArtCore::Controllers::CellSelection
