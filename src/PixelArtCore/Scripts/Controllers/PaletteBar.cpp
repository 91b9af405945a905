/*
 * Builds the colour buttons of a pattern and shows on them which colour is selected and which are
 * done. Bind cuts the number sheet into sprites once, and Fill needs them, since it pairs palette
 * index and sprite index. The buttons are stored in that same order, so Select and SetDone reach
 * them by palette index.
 */
#include "PixelArtCore/Scripts/Controllers/PaletteBar.h"

#include "PixelArtCore/Scripts/Controllers/TextureDrawHandler.h"

using namespace Engine;
using PixelArtCore::Views::PaletteColorView;

namespace PixelArtCore::Controllers {

/// Cuts the square sheet of numbers, which the field's shader reads too, in reading order.
static std::vector<Sprite> CutNumbers(const std::shared_ptr<Texture>& sheet) {
    constexpr int kInRow = TextureDrawHandler::kNumbersInRow;
    const int side = sheet->GetWidth() / kInRow;
    std::vector<Sprite> numbers;
    for (int row = 1; row <= kInRow; ++row) {
        for (int column = 0; column < kInRow; ++column) {
            // Rectangles are measured from the bottom of the texture while the numbers are read
            // from the top, hence rows from 1: on a sheet 400 high with a side of 100, row 1
            // starts at y = 300 and row 4 at y = 0.
            numbers.emplace_back(sheet, RectInt{column * side, sheet->GetHeight() - row * side, side, side});
        }
    }
    return numbers;
}

void PaletteBar::Bind(Fields& fields) {
    Sprite sheet;
    fields.Get("numbersAtlas", sheet);
    _numbersAtlas = CutNumbers(sheet.GetTexture());
    fields.Get("bottomContainer", _bottomContainer);
    fields.Get("colorViewTemplate", _colorViewTemplate);
    fields.Get("paletteContainer", _paletteContainer);
}

void PaletteBar::Fill(const std::vector<Color32>& palette, const std::function<void(int)>& onChoose) {
    for (const Object& child : _paletteContainer.GetChildren()) {
        // Detached first, so that the old buttons are no longer children when the layout is
        // rebuilt below, whenever their destruction takes effect.
        child.SetParent({});
        child.Destroy();
    }
    _paletteColors.clear();
    for (int colorId = 0; colorId < std::ssize(palette) && colorId < std::ssize(_numbersAtlas); ++colorId) {
        const auto button = _colorViewTemplate.Instantiate(_paletteContainer).GetComponent<PaletteColorView>();
        button->SetColor(_numbersAtlas[colorId], Color::From(palette[colorId]),
                         [onChoose, colorId] { onChoose(colorId); });
        _paletteColors.push_back(button);
    }
    _bottomContainer.RebuildLayout();
}

void PaletteBar::Select(int colorId) const {
    for (int index = 0; index < std::ssize(_paletteColors); ++index) {
        // Visits all buttons, which also clears the previous selection. A colour without a button
        // leaves none selected.
        _paletteColors[index]->Selected(index == colorId);
    }
}

void PaletteBar::SetDone(int colorId, bool done) const {
    // Callers may run through the whole palette, which can be longer than the row of buttons.
    if (colorId < std::ssize(_paletteColors)) {
        _paletteColors[colorId]->ColorDone(done);
    }
}

} // namespace PixelArtCore::Controllers
