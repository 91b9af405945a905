#pragma once

#include "Engine/Color.h"

#include <span>
#include <vector>

namespace PixelArtCore::Data {

/// The pattern to paint. Cells are numbered row by row from the lower-left corner. It never changes once made, so
/// workers may share it.
struct PatternData {
    /// A transparent pixel of the picture: there is nothing to paint.
    static constexpr int kNoCell = -1;

    /// Makes a cell of each pixel. The palette lists the colours as they first appear.
    static PatternData FromPixels(std::span<const Engine::Color32> pixels, int width, int height);

    int GetPixel(int x, int y) const { return Pixels[x + y * Width]; }

    std::vector<Engine::Color32> Palette;
    int Width = 0;
    int Height = 0;
    /// The palette index of each cell.
    std::vector<int> Pixels;

    friend bool operator==(const PatternData&, const PatternData&) = default;
};

} // namespace PixelArtCore::Data
