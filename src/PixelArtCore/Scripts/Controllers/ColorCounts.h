#pragma once

#include "PixelArtCore/Scripts/Data/PatternData.h"

#include <optional>

namespace PixelArtCore::Controllers {

struct ColorState {
    int PixelsToDraw = 0;
    int CurrentDrawn = 0;

    bool Done() const { return CurrentDrawn >= PixelsToDraw; }
};

/// How many cells a pattern has and how many of them are painted, by colour and in all.
class ColorCounts {
public:
    /// painted is the Pixels of the progress record.
    ColorCounts(const Data::PatternData& pattern, const std::vector<int>& painted);

    /// One more cell of the colour has been painted.
    void Add(int colorId);

    bool IsDone(int colorId) const { return _colorsStates[colorId].Done(); }
    std::optional<int> UndoneAbove(int colorId) const;
    std::optional<int> UndoneBelow(int colorId) const;

    bool HasCells() const { return _pixelsToDraw > 0; }
    bool IsComplete() const { return _correctPixels == _pixelsToDraw; }
    /// Truncates, so 199 of 200 cells is still 99.
    int Percents() const { return HasCells() ? static_cast<int>(_correctPixels * 100LL / _pixelsToDraw) : 0; }

private:
    /// By palette index.
    std::vector<ColorState> _colorsStates;
    int _pixelsToDraw = 0;
    int _correctPixels = 0;
};

} // namespace PixelArtCore::Controllers
