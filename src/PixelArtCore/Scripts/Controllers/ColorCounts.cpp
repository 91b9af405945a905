/*
 * Tallies a pattern once, cell by cell, and is then kept current through Add, so completion and
 * percentage need no rescan. The constructor counts a painted cell through Add too, which keeps
 * the total and the colour's own count in step.
 */
#include "PixelArtCore/Scripts/Controllers/ColorCounts.h"

namespace PixelArtCore::Controllers {

ColorCounts::ColorCounts(const Data::PatternData& pattern, const std::vector<int>& painted)
    : _colorsStates(pattern.Palette.size()) {
    for (std::size_t cell = 0; cell < pattern.Pixels.size(); ++cell) {
        const int colorId = pattern.Pixels[cell];
        if (colorId == Data::PatternData::kNoCell) {
            continue;
        }
        ++_pixelsToDraw;
        ++_colorsStates[colorId].PixelsToDraw;
        // A cell counts only when its painted value equals the pattern's colour. painted is read
        // by the same index, so it needs an entry for each cell.
        if (painted[cell] == colorId) {
            Add(colorId);
        }
    }
}

void ColorCounts::Add(int colorId) {
    ++_correctPixels;
    ++_colorsStates[colorId].CurrentDrawn;
}

std::optional<int> ColorCounts::UndoneAbove(int colorId) const {
    for (int other = colorId + 1; other < std::ssize(_colorsStates); ++other) {
        // A palette colour without cells has 0 >= 0 and is done, so the search passes over it.
        if (!IsDone(other)) {
            return other;
        }
    }
    return std::nullopt;
}

std::optional<int> ColorCounts::UndoneBelow(int colorId) const {
    for (int other = colorId - 1; other >= 0; --other) {
        if (!IsDone(other)) {
            return other;
        }
    }
    return std::nullopt;
}

} // namespace PixelArtCore::Controllers
