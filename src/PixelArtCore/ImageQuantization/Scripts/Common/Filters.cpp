/*
 * Computes new pixel arrays for contrast, brightness and edges, leaving the input untouched.
 * ChangeContrast works through a table of channel values, whose entries Truncate brings into
 * range.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Common/Filters.h"

#include "PixelArtCore/ImageQuantization/Scripts/Core/Constants.h"

#include <algorithm>

using namespace Engine;
using namespace ImageQuantization::Core::Constants;

namespace ImageQuantization::Common::Filters {

std::vector<Color32> ChangeContrast(std::span<const Color32> colors, float brightness, float contrast) {
    // Contrast 0 gives a factor of 1. Contrast 15 gives about 1.12, which spreads values away from
    // 128: 200 becomes 208 and 100 becomes 96.
    const float factor = ((contrast + 255) * 259) / ((259 - contrast) * 255);
    std::array<std::uint8_t, kRGB + 1> changed{};
    for (int channel = 0; channel <= kRGB; ++channel) {
        changed[channel] = Truncate(factor * static_cast<float>(channel - 128) + 128 + brightness);
    }

    std::vector<Color32> result(colors.size());
    std::ranges::transform(colors, result.begin(),
                           [&](Color32 c) { return Color32{changed[c.R], changed[c.G], changed[c.B], kRGB}; });
    return result;
}

std::vector<Color32> EdgeDetection(const Texture& picture) {
    Texture result(picture.GetWidth(), picture.GetHeight());
    // The outermost pixels are skipped because their neighbourhood would reach outside the
    // picture.
    for (int y = 1; y < picture.GetHeight() - 1; ++y) {
        for (int x = 1; x < picture.GetWidth() - 1; ++x) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The weights add up to 1, so an even area keeps its own value and turns white
                    // unless its red is 0. A pixel of 10 among neighbours of 20 sums to -70 and
                    // turns black.
                    sum += kKernelMatrix[dy + 1][dx + 1] * picture.GetPixel(x + dx, y + dy).R;
                }
            }
            result.SetPixel(x, y, (sum > 0 ? Color::White() : Color::Black()).ToColor32());
        }
    }
    return result.GetPixels();
}

std::uint8_t Truncate(float value) {
    // The clamp comes before the cast, since converting a float outside the target's range is
    // undefined.
    return static_cast<std::uint8_t>(std::clamp<float>(value, 0, kRGB));
}

} // namespace ImageQuantization::Common::Filters
