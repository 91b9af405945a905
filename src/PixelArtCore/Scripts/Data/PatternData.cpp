/*
 * Turns a picture into a palette and one palette index per pixel, in the order of the pixels. Red,
 * transparent, blue, red gives the palette red, blue and the cells 0, -1, 1, 0.
 */
#include "PixelArtCore/Scripts/Data/PatternData.h"

#include "Engine/Palette.h"

#include <unordered_map>

using namespace Engine;

namespace PixelArtCore::Data {

PatternData PatternData::FromPixels(std::span<const Color32> pixels, int width, int height) {
    PatternData pattern{.Width = width, .Height = height};
    pattern.Pixels.reserve(pixels.size());
    std::unordered_map<std::uint32_t, int> indexOfColor;
    for (const Color32 pixel : pixels) {
        const auto color = PaletteKey(pixel);
        if (!color) {
            pattern.Pixels.push_back(kNoCell);
            continue;
        }
        // The palette's present size is the index a new colour will get; a known colour keeps its
        // first one.
        const auto [entry, isNew] = indexOfColor.try_emplace(*color, static_cast<int>(pattern.Palette.size()));
        if (isNew) {
            pattern.Palette.push_back(pixel);
        }
        pattern.Pixels.push_back(entry->second);
    }
    return pattern;
}

} // namespace PixelArtCore::Data
