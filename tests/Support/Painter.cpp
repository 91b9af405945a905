/*
 * Turns cells of the pattern into touches: a cell becomes a world point, the camera makes that a
 * screen point, and the test taps, drags or turns the wheel there. Screen points are worked out
 * afresh after each move, because panning and zooming shift them. Painting chooses the colour
 * first, then brings the cell into reach and taps it.
 */
#include "Support/Painter.h"

#include "Engine/Input.h"
#include "Engine/Screen.h"
#include "PixelArtCore/Scripts/Common/FieldGrid.h"
#include "PixelArtCore/Scripts/Common/PanAndZoom.h"

#include <algorithm>

using namespace Engine;
using PixelArtCore::Common::FieldGrid;
using PixelArtCore::Common::PanAndZoom;

namespace Support {

namespace {

constexpr int kMaxAttempts = 30;
constexpr int kNotchesToLimit = 20;

Vector2 ScreenCenter() {
    return Screen::Size() * 0.5f;
}

} // namespace

Object Painter::ColorButton(int colorId) const {
    return _test.Find("palette").Get("container").As<Object>().GetChildren().at(colorId);
}

Vector2 Painter::PointOf(Vector2Int cell) const {
    const FieldGrid grid{_game.TargetData->Width, _game.TargetData->Height};
    // Halfway between the points of cells (2, 3) and (3, 4) lies the centre of cell (2, 3).
    return Camera().WorldToScreenPoint(
        Lerp(grid.WorldPointOf(cell), grid.WorldPointOf({cell.X + 1, cell.Y + 1}), 0.5f));
}

std::vector<Vector2Int> Painter::UnpaintedCells(int colorId) const {
    std::vector<Vector2Int> cells;
    for (int y = 0; y < _game.TargetData->Height; ++y) {
        for (int x = 0; x < _game.TargetData->Width; ++x) {
            // A cell that holds a wrong colour counts as unpainted too.
            if (_game.TargetData->GetPixel(x, y) == colorId && _game.TargetProgressData->Map(x, y) != colorId) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

void Painter::ChooseColor(int colorId) {
    constexpr double kSettleSeconds = 0.25;
    const Object button = ColorButton(colorId);
    // The button's scale tells whether its colour is current; above 1.14 there is nothing to tap.
    if (button.GetScale() > 1.14f) {
        return;
    }
    _test.Wait(kSettleSeconds);
    for (int attempt = 0; attempt < kMaxAttempts && !_test.IsReachable(button); ++attempt) {
        const Vector2 place = _test.CenterOf(button);
        // The wheel turns at the button's own height, so that it scrolls the palette and not the
        // field.
        _test.Wheel({ScreenCenter().X, place.Y}, place.X < ScreenCenter().X ? 2 : -2);
        _test.Wait(kSettleSeconds);
    }
    _test.Tap(button);
    _test.Wait(kSettleSeconds);
}

void Painter::Reach(Vector2Int cell) {
    if (Camera().GetOrthographicSize() <= PanAndZoom::kMinZoomToDraw && IsOnOpenField(PointOf(cell))) {
        return;
    }
    if (!_test.WaitUntil([] { return !Input::IsOverUi(ScreenCenter()); })) {
        throw std::runtime_error("Something covers the field");
    }
    // Panning is safe only from afar, where a finger cannot paint.
    _test.Wheel(ScreenCenter(), -kNotchesToLimit);
    // Within 20 pixels of the centre is near enough, since the zoom below is aimed at the cell
    // itself.
    for (int attempt = 0; attempt < kMaxAttempts && (PointOf(cell) - ScreenCenter()).Length() > 20; ++attempt) {
        PanTowards(cell);
    }
    _test.Wheel(PointOf(cell), kNotchesToLimit);
}

void Painter::TapCell(Vector2Int cell) {
    Reach(cell);
    _test.TapAt(PointOf(cell));
}

void Painter::PaintCell(Vector2Int cell) {
    ChooseColor(_game.TargetData->GetPixel(cell.X, cell.Y));
    TapCell(cell);
}

void Painter::FinishColor(int colorId) {
    // With no cells left the wand is not even tapped.
    if (const std::vector<Vector2Int> cells = UnpaintedCells(colorId); !cells.empty()) {
        ChooseColor(colorId);
        _test.Tap("wand");
        TapCell(cells.front());
    }
}

bool Painter::IsOnOpenField(Vector2 point) const {
    // The margin covers the rounding of a touch to the window's pixels.
    return std::ranges::none_of(std::array<Vector2, 2>{{{-4, -4}, {4, 4}}},
                                [&](Vector2 margin) { return Input::IsOverUi(point + margin); });
}

void Painter::PanTowards(Vector2Int cell) {
    constexpr float kLongestSwipe = 300;
    // A cell 900 pixels away moves by a third of the way, one 200 pixels away by all of it. Reach
    // calls this only beyond 20 pixels, so the length is not zero.
    const Vector2 way = ScreenCenter() - PointOf(cell);
    _test.Drag(ScreenCenter(), ScreenCenter() + way * std::min(1.f, kLongestSwipe / way.Length()), 2);
    // A tap stops the fling.
    _test.TapAt(ScreenCenter());
}

} // namespace Support
