/*
 * Prepares pictures from four kinds of source as pattern cells. Three of the routes bring the
 * picture to the pattern's width and let the caller's QuantizeHelper reduce its colours; the
 * catalogue and photo routes then raise the contrast of the helper's result. The book route only
 * checks limits and hands back the same texture. Each quantizing call replaces what the helper
 * held before.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"

#include "Engine/Palette.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/Filters.h"

#include <fmt/core.h>

#include <algorithm>

using namespace Engine;
namespace PatternBounds = Game::Constants::PatternBounds;

namespace ImageQuantization::Common::PatternPicture {

namespace {

constexpr int kColors = PatternBounds::kMaxColors;
constexpr int kPhotoColors = 30;
constexpr int kPhotoWidth = 300;
constexpr float kContrast = 15;

} // namespace

std::shared_ptr<Texture> FromCatalogue(QuantizeHelper& helper, const Texture& picture) {
    const auto cells = ScaleToWidth(picture, kWidth);
    // The cells already have this size, so the resize inside Quantize picks each pixel once and
    // only the colours change.
    helper.Quantize(*cells, kColors, kWidth, cells->GetHeight());
    return ApplyFilter(helper, 0, kContrast);
}

std::shared_ptr<Texture> FromMystery(QuantizeHelper& helper, const Texture& picture) {
    helper.Quantize(picture, kColors, kWidth, kWidth);
    // Hands out the helper's own texture without a copy. A later Quantize makes a new one and
    // leaves this picture as it is.
    return helper.GetTexture();
}

std::shared_ptr<Texture> FromPhoto(QuantizeHelper& helper, const Texture& photo) {
    // A 600 x 1200 photo becomes 300 x 600, of which the middle 300 rows are kept. A 1200 x 600
    // photo becomes 300 x 150 and is then trimmed to 150 x 150, starting at column 75.
    const auto square = TrimToSquare(*ScaleToWidth(photo, kPhotoWidth, kPhotoWidth));
    helper.Quantize(*square, kPhotoColors, kWidth, kWidth);
    return ApplyFilter(helper, 0, kContrast);
}

std::shared_ptr<Texture> FromBook(int patternId, std::shared_ptr<Texture> picture) {
    // The size is checked before the colours, so colours are counted only in a picture within the
    // side limit.
    if (picture->GetWidth() > PatternBounds::kMaxSide || picture->GetHeight() > PatternBounds::kMaxSide) {
        throw std::runtime_error(fmt::format("The picture of book pattern {} is {} x {}, over {} cells on a side",
                                             patternId, picture->GetWidth(), picture->GetHeight(),
                                             PatternBounds::kMaxSide));
    }
    if (const std::size_t colors = CountPaletteColors(picture->GetPixels()); colors > PatternBounds::kMaxColors) {
        throw std::runtime_error(fmt::format("The picture of book pattern {} has {} colours, over {}", patternId,
                                             colors, PatternBounds::kMaxColors));
    }
    return picture;
}

int GetHeight(const Texture& picture, int width) {
    const float aspect = static_cast<float>(picture.GetWidth()) / static_cast<float>(picture.GetHeight());
    // A very wide picture would round down to no rows: 1000 x 2 at width 100 gives 0.2, which is
    // raised to 1.
    return std::max(1, static_cast<int>(static_cast<float>(width) / aspect));
}

std::shared_ptr<Texture> TrimToSquare(const Texture& picture) {
    const int side = std::min(picture.GetWidth(), picture.GetHeight());
    const RectInt square{(picture.GetWidth() - side) / 2, (picture.GetHeight() - side) / 2, side, side};
    return std::make_shared<Texture>(side, side, picture.GetPixels(square));
}

std::shared_ptr<Texture> ApplyFilter(const QuantizeHelper& helper, float brightness, float contrast) {
    return std::make_shared<Texture>(helper.GetWidth(), helper.GetHeight(),
                                     Filters::ChangeContrast(helper.GetColors32(), brightness, contrast));
}

std::shared_ptr<Texture> ScaleToWidth(const Texture& picture, int width, int maxHeight) {
    const int height = GetHeight(picture, width);
    const int rowCount = std::min(height, maxHeight);
    // With a height of 600 and a limit of 300 this makes rows 150 to 449. The rows outside are
    // never allocated.
    return QuantizeHelper::ResizeRows(picture, width, height, (height - rowCount) / 2, rowCount);
}

} // namespace ImageQuantization::Common::PatternPicture
