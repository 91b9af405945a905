/*
 * Picks cells out of a pattern and returns them as paint requests, each with its index, its
 * position and the colour the pattern wants there. All and OfColor share one scan over the whole
 * pattern, while InCircle looks only at the square around its centre. NearestUnpainted searches
 * the result of OfColor against the progress record. Nothing here changes the pattern or the
 * progress.
 */
#include "PixelArtCore/Scripts/Controllers/CellSelection.h"

#include "PixelArtCore/Scripts/Common/FieldGrid.h"

#include <limits>

using namespace Engine;
using namespace PixelArtCore::Data;

namespace PixelArtCore::Controllers::CellSelection {

namespace {

template <class Predicate>
std::vector<PixelData> WithColor(const PatternData& pattern, Predicate isWanted) {
    std::vector<PixelData> cells;
    cells.reserve(pattern.Pixels.size());
    // The index runs along with x and y, row by row, so in a pattern 10 wide the cell (3, 2) has
    // index 23.
    for (int y = 0, index = 0; y < pattern.Height; ++y) {
        for (int x = 0; x < pattern.Width; ++x, ++index) {
            if (isWanted(pattern.Pixels[index])) {
                cells.push_back({index, {x, y}, pattern.Pixels[index]});
            }
        }
    }
    return cells;
}

} // namespace

std::vector<PixelData> All(const PatternData& pattern) {
    return WithColor(pattern, [](int color) { return color != PatternData::kNoCell; });
}

std::vector<PixelData> OfColor(const PatternData& pattern, int colorId) {
    return WithColor(pattern, [colorId](int color) { return color == colorId; });
}

std::vector<PixelData> InCircle(const PatternData& pattern, Vector2Int center, int diameter) {
    const Common::FieldGrid grid{pattern.Width, pattern.Height};
    const int reach = diameter / 2;
    std::vector<PixelData> cells;
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            const Vector2Int cell{center.X + i, center.Y + j};
            // Compares doubled distances, which keeps odd diameters exact in integers. Diameter 3
            // gives reach 1, and a corner has 4 * 2 = 8 <= 9, so the full 3 by 3 block is taken;
            // with diameter 2 the corner's 8 exceeds 4 and a plus of five cells remains.
            const bool inCircle = 4 * (i * i + j * j) <= diameter * diameter;
            if (inCircle && grid.Contains(cell) && pattern.GetPixel(cell.X, cell.Y) != PatternData::kNoCell) {
                cells.push_back({grid.IndexOf(cell), cell, pattern.GetPixel(cell.X, cell.Y)});
            }
        }
    }
    return cells;
}

Vector2Int NearestUnpainted(const PatternData& pattern, const ProgressData& progress, int colorId, Vector2Int center) {
    Vector2Int nearest = center;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const PixelData& cell : OfColor(pattern, colorId)) {
        const double dx = cell.MapPosition.X - center.X;
        const double dy = cell.MapPosition.Y - center.Y;
        const double distance = dx * dx + dy * dy;
        if (progress.Pixels[cell.Id] != colorId && distance < nearestDistance) {
            nearest = cell.MapPosition;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace PixelArtCore::Controllers::CellSelection
