#pragma once

#include "Engine/Camera.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Support/EngineTest.h"

namespace Support {

/// Plays the pattern on screen as a player does, with nothing but touches and the wheel.
/// Between two calls the test deals with whatever has opened over the field.
class Painter {
public:
    using GameData = Game::Windows::GameWindow::Data::GameData;

    /// The records are those of the running game; in the whole game, the data holder's.
    Painter(EngineTest& test, GameData game) : _test(test), _game(std::move(game)) {}

    Engine::Camera Camera() const { return Engine::Camera(_test.Find("camera")); }
    /// The palette's button, also when it is hidden.
    Engine::Object ColorButton(int colorId) const;
    /// Where the cell's centre is on the screen now.
    Engine::Vector2 PointOf(Engine::Vector2Int cell) const;
    /// In cell order.
    std::vector<Engine::Vector2Int> UnpaintedCells(int colorId) const;

    /// Scrolls the palette to the colour and taps it, unless it is current already.
    void ChooseColor(int colorId);
    /// Pans and zooms until a touch on the cell can paint it.
    void Reach(Engine::Vector2Int cell);

    /// Reaches the cell and taps it, whatever colour is current.
    void TapCell(Engine::Vector2Int cell);
    /// Chooses the cell's colour and taps it.
    void PaintCell(Engine::Vector2Int cell);
    /// Paints all that is left of the colour with the wand. Does nothing for a colour that is done.
    void FinishColor(int colorId);

private:
    bool IsOnOpenField(Engine::Vector2 point) const;
    void PanTowards(Engine::Vector2Int cell);

    EngineTest& _test;
    GameData _game;
};

} // namespace Support
