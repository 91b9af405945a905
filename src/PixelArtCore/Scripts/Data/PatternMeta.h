#pragma once

namespace PixelArtCore::Data {

/// Which pattern it is, and its size in cells.
struct PatternMeta {
    int PatternId = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const PatternMeta&, const PatternMeta&) = default;
};

} // namespace PixelArtCore::Data
