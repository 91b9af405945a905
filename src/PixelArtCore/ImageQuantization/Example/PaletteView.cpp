/*
 * Paints one swatch and writes its colour as eight hex digits in the order red, green, blue,
 * alpha, so that opaque red reads FF0000FF.
 */
#include "PixelArtCore/ImageQuantization/Example/PaletteView.h"

#include <fmt/core.h>

using namespace Engine;

namespace ImageQuantization::Example {

static const bool kRegistered = RegisterComponent<PaletteView>("PaletteView");

void PaletteView::Bind(Fields& fields) {
    fields.Get("image", _image);
    fields.Get("text", _text);
}

void PaletteView::SetColor(Color32 color) {
    _image.SetColor(Color::From(color));
    _text.SetText(fmt::format("{:02X}{:02X}{:02X}{:02X}", color.R, color.G, color.B, color.A));
}

} // namespace ImageQuantization::Example
