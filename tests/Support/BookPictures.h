#pragma once

#include "Engine/Texture.h"

#include <string>
#include <vector>

namespace Support {

/// PNG pictures for a book's patterns, which are played as they are: one at a pattern's bounds, and one beyond them
/// each way.
struct BookPictures {
    BookPictures();

    /// 32 opaque ones.
    std::vector<Engine::Color32> Colors;
    /// 140 x 140 in those colours, with transparent pixels of two more, which are no cells.
    std::string Within;
    /// 141 x 2, and 2 x 141.
    std::string TooWide;
    std::string TooTall;
    /// In 33 colours: one more, which differs from the first in alpha alone.
    std::string TooColorful;
};

} // namespace Support
