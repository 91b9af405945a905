#pragma once

#include "Content/Pictures/Palette.h"

#include <QImage>

namespace Content {

// Reduces a picture to at most 32 colours that the game's quantizer leaves as they are, and clears stray cells.
// The colours of the backdrop are the last to go.
void Flatten(QImage& picture, const Palette& backdrop);

} // namespace Content
