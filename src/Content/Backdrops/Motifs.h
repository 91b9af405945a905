#pragma once

#include "Content/Backdrops/Canvas.h"

// The pieces that backdrops are put together from. Things that stand are placed by their foot.
namespace Content {

using Curve = std::function<double(int x)>;

// Calls `draw` about once in every square of `spacing` between two heights, so that nothing bunches up.
void Scatter(Canvas& c, int top, int bottom, int spacing, const std::function<void(int x, int y)>& draw);
// The point at a distance from a centre; a whole turn is 1, clockwise from the top.
QPointF Around(QPointF centre, double turn, double distance);
// In which direction from a centre the cell lies, as a share of a turn.
double Bearing(QPointF centre, int x, int y);
// Which of `count` equal sectors about a centre holds the cell.
int Sector(QPointF centre, int x, int y, int count);

bool IsNight(const Canvas& c);
void SkyBands(Canvas& c, int horizon);
// Bands with the sun and clouds, or with the moon and stars when the palette is dark.
void Sky(Canvas& c, int horizon);
void Stars(Canvas& c, int bottom);
void Cloud(Canvas& c, double x, double y, double size);
void Rainbow(Canvas& c, QPointF centre, double radius);

Curve Hills(Canvas& c, Role role, int y, double height, double length = 110);
void Bushes(Canvas& c, Role role, int y, int radius);
void Waves(Canvas& c, Role role, Role foam, int y, int length);
void Peaks(Canvas& c, int foot, int height);
void Tufts(Canvas& c, int top);
void Blooms(Canvas& c, int top);

void Pine(Canvas& c, Role role, double x, double foot, double height);
void RoundTree(Canvas& c, double x, double foot, double height);
void Palm(Canvas& c, double x, double foot, double height);
void Fence(Canvas& c, Role role, int foot, int height);

void Leaf(Canvas& c, Role role, QPointF stem, QPointF tip, double width);
void Flower(Canvas& c, Role petals, Role heart, QPointF centre, double radius);
void Star(Canvas& c, Role role, QPointF centre, double radius);
void Sparkle(Canvas& c, Role role, int x, int y, int arm);
void Heart(Canvas& c, Role role, double x, double y, double radius);

} // namespace Content
