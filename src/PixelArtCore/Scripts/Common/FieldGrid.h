#pragma once

#include "Engine/Geometry.h"

namespace PixelArtCore::Common {

/// Where the cells of a pattern lie in the world. The field is the square from (-2, -2) to (2, 2), whatever the
/// number of cells.
struct FieldGrid {
    static constexpr float kSide = 4;

    /// May lie outside the grid.
    Engine::Vector2Int CellAt(Engine::Vector2 point) const { return {StepAt(point.X, Width), StepAt(point.Y, Height)}; }

    /// The cell's lower-left corner.
    Engine::Vector2 WorldPointOf(Engine::Vector2Int cell) const {
        return {EdgeOf(cell.X, Width), EdgeOf(cell.Y, Height)};
    }

    bool Contains(Engine::Vector2Int cell) const {
        return cell.X >= 0 && cell.X < Width && cell.Y >= 0 && cell.Y < Height;
    }
    int IndexOf(Engine::Vector2Int cell) const { return cell.X + cell.Y * Width; }

    int Width = 0;
    int Height = 0;

private:
    static int StepAt(float coordinate, int steps) {
        return static_cast<int>(std::floor((coordinate + kSide / 2) / kSide * static_cast<float>(steps)));
    }

    static float EdgeOf(int step, int steps) {
        return static_cast<float>(step) * kSide / static_cast<float>(steps) - kSide / 2;
    }
};

} // namespace PixelArtCore::Common
