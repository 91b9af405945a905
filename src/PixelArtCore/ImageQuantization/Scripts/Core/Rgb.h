#pragma once

#include <cstdint>

namespace ImageQuantization::Core {

/// A colour as 0xRRGGBB. The top byte is ignored.
using Rgb = std::uint32_t;

constexpr Rgb PackRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return red << 16 | green << 8 | blue;
}

constexpr std::uint8_t RedOf(Rgb color) {
    return color >> 16 & 0xFF;
}

constexpr std::uint8_t GreenOf(Rgb color) {
    return color >> 8 & 0xFF;
}

constexpr std::uint8_t BlueOf(Rgb color) {
    return color & 0xFF;
}

} // namespace ImageQuantization::Core
