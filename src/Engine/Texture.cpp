/*
 * Keeps the pixels row by row in one vector and copies rectangles out of and into it. Sizes are
 * set through Reinitialize alone, so the vector holds exactly width times height pixels.
 * SetFilterMode signals its change itself; after the other changes the caller has to call Apply.
 */
#include "Engine/Texture.h"

#include <algorithm>

namespace Engine {

Texture::Texture(int width, int height, FilterMode filter)
    : Texture(width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height), filter) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels, FilterMode filter) : _filter(filter) {
    Reinitialize(width, height, std::move(pixels));
}

void Texture::SetFilterMode(FilterMode filter) {
    // Setting the same filter again signals nothing.
    if (std::exchange(_filter, filter) != filter) {
        Apply();
    }
}

std::vector<Color32> Texture::GetPixels(RectInt region) const {
    RequireInside(region);
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(region.Width) * region.Height);
    for (int y = region.Y; y < region.Y + region.Height; ++y) {
        // In a texture 4 wide, a region with X 1 and width 2 takes pixels 9 and 10 from row 2.
        const Color32* row = _pixels.data() + IndexOf(region.X, y);
        pixels.insert(pixels.end(), row, row + region.Width);
    }
    return pixels;
}

void Texture::SetPixels(RectInt region, std::span<const Color32> pixels) {
    RequireInside(region);
    const auto width = static_cast<std::size_t>(region.Width);
    // The source rows follow each other without gaps. The test comes before any copying, so a
    // failed call changes nothing.
    if (pixels.size() != width * region.Height) {
        throw std::invalid_argument("The pixels do not fill the region");
    }
    for (int y = 0; y < region.Height; ++y) {
        std::ranges::copy(pixels.subspan(y * width, width), _pixels.data() + IndexOf(region.X, region.Y + y));
    }
}

void Texture::Reinitialize(int width, int height, std::vector<Color32> pixels) {
    // Widening before the multiplication keeps large sides from overflowing an int.
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * height) {
        throw std::invalid_argument("The pixels do not fill the texture");
    }
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
}

void Texture::RequireInside(RectInt region) const {
    // Written as a subtraction because X + Width could overflow. An empty region passes, even at
    // the far edge.
    if (region.X < 0 || region.Y < 0 || region.Width < 0 || region.Height < 0 || region.Width > _width - region.X ||
        region.Height > _height - region.Y) {
        throw std::out_of_range("The region is not inside the texture");
    }
}

} // namespace Engine
