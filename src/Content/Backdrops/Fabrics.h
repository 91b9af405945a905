#pragma once

#include "Content/Backdrops/Canvas.h"

// Repeating patterns in the colours of an indoor palette.
namespace Content {

// Covers the canvas with one of several prints.
void Wallpaper(Canvas& c);
void Gingham(Canvas& c, int top, int check);
void Bunting(Canvas& c, int top);

} // namespace Content
