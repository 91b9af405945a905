#pragma once

#include "Engine/Color.h"

#include <bit>
#include <optional>
#include <span>
#include <unordered_set>

/// Header-only, so that the backend, which links no engine, tells colours apart as the game's palettes do.
namespace Engine {

/// A texel's colour as a palette tells colours apart: by all four channels, so two texels that differ only in alpha
/// are two colours. A transparent texel shows nothing and has none.
inline std::optional<std::uint32_t> PaletteKey(Color32 texel) {
    if (texel.A == 0) {
        return std::nullopt;
    }
    return std::bit_cast<std::uint32_t>(texel);
}

/// How many colours a palette of these texels holds.
inline std::size_t CountPaletteColors(std::span<const Color32> texels) {
    std::unordered_set<std::uint32_t> colors;
    for (const Color32 texel : texels) {
        if (const auto color = PaletteKey(texel)) {
            colors.insert(*color);
        }
    }
    return colors.size();
}

} // namespace Engine
