/*
 * Draws every picture from one row of 32 opaque colours, and then changes the size or adds
 * colours.
 */
#include "Support/BookPictures.h"

using namespace Engine;

namespace Support {
namespace {

/// The pixels take the colours in turn.
std::string Picture(int width, int height, std::vector<Color32> colors) {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The colours must not be empty. A picture shows them all only if it has enough pixels: 6
        // x 6 gives 36, which is enough for 33 colours.
        pixels[i] = colors[i % colors.size()];
    }
    return Texture(width, height, std::move(pixels)).EncodeToPng();
}

std::vector<Color32> With(std::vector<Color32> colors, std::initializer_list<Color32> more) {
    colors.insert(colors.end(), more);
    return colors;
}

} // namespace

BookPictures::BookPictures() {
    for (int i = 0; i < 32; ++i) {
        Colors.push_back({static_cast<std::uint8_t>(8 * i), static_cast<std::uint8_t>(255 - 8 * i), 40, 255});
    }
    Within = Picture(140, 140, With(Colors, {{1, 2, 3, 0}, {200, 100, 0, 0}}));
    TooWide = Picture(141, 2, Colors);
    TooTall = Picture(2, 141, Colors);
    TooColorful = Picture(6, 6, With(Colors, {{0, 255, 40, 128}}));
}

} // namespace Support
