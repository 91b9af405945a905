/*
 * Resizes a picture by nearest-neighbour sampling and replaces its colours by those of a smaller
 * table. Quantize packs the resized pixels, has them turned into table numbers in place and looks
 * the numbers up to build the result texture. The getters read that texture, so Quantize has to
 * run before them.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Common/QuantizeHelper.h"

#include "PixelArtCore/ImageQuantization/Scripts/Core/Quantize.h"
#include "PixelArtCore/Scripts/Data/PatternData.h"

#include <algorithm>

using namespace Engine;
using namespace ImageQuantization::Core;

namespace ImageQuantization::Common {

namespace {

/// The source pixel that lies under the centre of a target pixel.
int Nearest(int index, int targetSize, int sourceSize) {
    // Going from 10 pixels to 2 picks pixels 2 and 7. The 64-bit product keeps large sizes from
    // overflowing before the division.
    return static_cast<int>((2LL * index + 1) * sourceSize / (2LL * targetSize));
}

} // namespace

void QuantizeHelper::Quantize(const Texture& picture, int maxColors, int width, int height) {
    const auto resized = ResizeTexture(picture, width, height);
    std::vector<Rgb> pixels(resized->GetPixels().size());
    std::ranges::transform(resized->GetPixels(), pixels.begin(), [](Color32 c) { return PackRgb(c.R, c.G, c.B); });

    // The pixels go in as packed colours and come out as indices into the returned table.
    const std::vector<Rgb> colorTable = Quantize::QuantizeImage(pixels, maxColors);

    std::vector<Color32> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(), [&](Rgb number) { return GetColor(colorTable[number]); });
    // A new texture is made each time, so pictures handed out earlier through GetTexture do not
    // change.
    _resultTexture = std::make_shared<Texture>(width, height, std::move(colors));
}

std::vector<Color32> QuantizeHelper::GetUniqColors32() const {
    return PixelArtCore::Data::PatternData::FromPixels(GetColors32(), GetWidth(), GetHeight()).Palette;
}

Color32 QuantizeHelper::GetColor(Rgb color) {
    return {RedOf(color), GreenOf(color), BlueOf(color), 255};
}

std::shared_ptr<Texture> QuantizeHelper::ResizeTexture(const Texture& picture, int width, int height) {
    return ResizeRows(picture, width, height, 0, height);
}

std::shared_ptr<Texture> QuantizeHelper::ResizeRows(const Texture& picture, int width, int height, int firstRow,
                                                    int rowCount) {
    std::vector<int> columns(width);
    for (int x = 0; x < width; ++x) {
        // The column lookup is the same for every row, so it is worked out once.
        columns[x] = Nearest(x, width, picture.GetWidth());
    }

    std::vector<Color32> pixels(columns.size() * rowCount);
    auto out = pixels.begin();
    for (int y = firstRow; y < firstRow + rowCount; ++y) {
        // Uses the full height and not rowCount, so a slice matches the same rows of the whole
        // resized picture.
        const int row = Nearest(y, height, picture.GetHeight());
        for (const int column : columns) {
            const Color32 color = picture.GetPixel(column, row);
            *out++ = {color.R, color.G, color.B, 255};
        }
    }
    return std::make_shared<Texture>(width, rowCount, std::move(pixels));
}

} // namespace ImageQuantization::Common
