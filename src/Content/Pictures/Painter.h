#pragma once

#include "Content/Pictures/Glyph.h"
#include "Content/Pictures/Palette.h"
#include "Content/Pictures/Recipe.h"

namespace Content {

using Glyphs = std::map<QString, Glyph>;

// Draws every emoji that the recipes name. Main thread only.
Glyphs LoadGlyphs(const std::vector<Recipe>& recipes);

// The same recipe always gives the same picture. Safe on any thread.
QImage Paint(const Recipe& recipe, const std::map<QString, Palette>& palettes, const Glyphs& glyphs);

} // namespace Content
