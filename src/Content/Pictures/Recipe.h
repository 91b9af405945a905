#pragma once

#include "Content/Files.h"

namespace Content {

// One emoji of a picture and the marks written after it.
struct Figure {
    QString Emoji;
    bool IsFlying = false;   // ^
    bool IsMirrored = false; // <
    bool IsTrio = false;     // *
    double Scale = 1;        // + and -, a tenth each
    int HueTurn = 0;         // ~degrees
};

struct Recipe {
    Row Source;
    int Id = 0;
    QString Backdrop;
    QString Palette;
    Figure Subject;
    std::vector<Figure> Props;
};

std::vector<Recipe> ReadRecipes(const QString& path);

} // namespace Content
