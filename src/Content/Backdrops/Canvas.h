#pragma once

#include "Content/Pictures/Palette.h"

#include <QImage>

#include <functional>
#include <random>

namespace Content {

constexpr int kSide = 140;
constexpr int kMiddle = kSide / 2;

// The name of a colour in the palette.
using Role = const char*;

// Whether a cell lies in an oval, given the offset of the cell's corner from the oval's centre.
bool IsInOval(double x, double y, double radiusX, double radiusY);

// A picture to draw on with hard edges, y down. Its dice are seeded, so that it comes out the same each time.
class Canvas {
public:
    Canvas(const Palette& palette, unsigned seed);

    QImage& Image() { return _image; }
    QRgb Colour(Role role) const;

    // Both limits included. Roll once a statement: compilers differ in the order of arguments.
    int Random(int low, int high);
    bool Toss() { return Random(0, 1) == 0; }

    void Fill(Role role) { Band(role, 0); }
    void Band(Role role, int top, int height = kSide) { Rect(role, 0, top, kSide, height); }
    void Rect(Role role, int x, int y, int width, int height);
    void Oval(Role role, double x, double y, double radiusX, double radiusY);
    void Disc(Role role, double x, double y, double radius) { Oval(role, x, y, radius, radius); }
    void Polygon(Role role, const QList<QPointF>& corners);
    void Line(Role role, QPointF from, QPointF to, double width);
    void Where(Role role, const std::function<bool(int x, int y)>& isInside);
    // Fills everything under a curve.
    void Below(Role role, const std::function<double(int x)>& top);

private:
    void Where(Role role, QRectF bounds, const std::function<bool(int x, int y)>& isInside);

    const Palette& _palette;
    std::mt19937 _dice;
    QImage _image;
};

} // namespace Content
