/*
 * Covers areas with repeating patterns, either by testing the remainders of a cell's coordinates
 * or by stamping a motif on a grid. Colours are layered, so the order of the calls decides which
 * one shows.
 */
#include "Content/Backdrops/Fabrics.h"

#include "Content/Backdrops/Motifs.h"

#include <cmath>
#include <numbers>

namespace Content {
namespace {

void Repeat(const std::function<void(int x, int y)>& draw) {
    for (int y = 0, row = 0; y <= kSide; y += 14, ++row) {
        // Odd rows start half a step in, so the motifs are staggered like bricks.
        for (int x = row % 2 * 10; x <= kSide; x += 20) {
            draw(x, y);
        }
    }
}

} // namespace

void Wallpaper(Canvas& c) {
    c.Fill("wall");
    switch (c.Random(0, 6)) {
    case 0:
        return c.Where("print", [](int x, int) { return x % 20 < 8 || x % 20 == 13 || x % 20 == 14; });
    case 1:
        return Repeat([&](int x, int y) { c.Disc("print", x, y, 4); });
    case 2:
        // Diamonds 20 wide and 28 high: the factor 5 / 7 scales the half height of 14 to the half
        // width of 10.
        return c.Where("print",
                       [](int x, int y) { return std::abs(x % 20 - 10) + std::abs(y % 28 - 14) * 5 / 7 < 10; });
    case 3:
        return Repeat([&](int x, int y) { Flower(c, "print", "light", QPointF(x, y), 5.5); });
    case 4:
        return c.Where("print", [](int x, int y) { return (y + std::abs(x % 20 - 10)) % 16 < 6; });
    case 5:
        return Repeat([&](int x, int y) { Heart(c, "print", x, y, 5); });
    default:
        return Repeat([&](int x, int y) {
            c.Disc("print", x, y + 6, 12);
            // Leaves a ring 2.5 wide, and covers part of the rows above, which turns the rings
            // into scales.
            c.Disc("wall", x, y + 6, 9.5);
        });
    }
}

void Gingham(Canvas& c, int top, int check) {
    c.Band("light", top);
    c.Where("trim", [&](int x, int y) { return y >= top && (x / check % 2 || (y - top) / check % 2); });
    // Must follow the trim, since it repaints the checks where both stripes cross.
    c.Where("deep", [&](int x, int y) { return y >= top && x / check % 2 && (y - top) / check % 2; });
}

void Bunting(Canvas& c, int top) {
    // The sine is zero at 0, 70 and 140, so the cord hangs in two arcs that sag by 8.
    const auto cord = [=](double x) { return top + 8 * std::abs(std::sin(x * std::numbers::pi / kMiddle)); };
    const Role flags[] = {"accent", "gold", "deep", "light"};
    for (int i = 0; i < 10; ++i) {
        const double x = i * 14 + 1;
        c.Polygon(flags[i % 4], {{x, cord(x)}, {x + 12, cord(x + 12)}, {x + 6, cord(x + 6) + 13}});
    }
    c.Where("bark", [&](int x, int y) { return std::abs(y - cord(x)) < 0.8; });
}

} // namespace Content
