/*
 * Paints shapes in palette colours on a square image. They end in the bounded Where, which tests
 * the cells of a rectangle and overwrites those that pass, so a later shape covers an earlier one.
 * Random numbers come from one seeded engine, so adding or moving a roll changes what later rolls
 * give.
 */
#include "Content/Backdrops/Canvas.h"

#include "Content/Files.h"

#include <QPolygonF>

#include <algorithm>

namespace Content {

bool IsInOval(double x, double y, double radiusX, double radiusY) {
    // The half moves from the cell's corner to its middle. With a radius of 4, offsets -4 to 3 lie
    // inside, which makes an oval 8 cells wide.
    const double across = (x + 0.5) / radiusX;
    const double down = (y + 0.5) / radiusY;
    return across * across + down * down <= 1;
}

// Only a reference to the palette is kept, so the palette must outlive the canvas.
Canvas::Canvas(const Palette& palette, unsigned seed)
    : _palette(palette), _dice(seed), _image(kSide, kSide, QImage::Format_RGB32) {
    _image.fill(Qt::white);
}

QRgb Canvas::Colour(Role role) const {
    const auto found = _palette.find(role);
    if (found == _palette.end()) {
        throw Error(QString("the backdrop needs a palette with the colour '%1'").arg(role));
    }
    return found->second;
}

int Canvas::Random(int low, int high) {
    // The standard distributions differ between libraries; the engine does not.
    return low + static_cast<int>(_dice() % static_cast<unsigned>(high - low + 1));
}

void Canvas::Rect(Role role, int x, int y, int width, int height) {
    Where(role, QRectF(x, y, width, height), [](int, int) { return true; });
}

void Canvas::Oval(Role role, double x, double y, double radiusX, double radiusY) {
    Where(role, {x - radiusX, y - radiusY, 2 * radiusX, 2 * radiusY},
          [&](int atX, int atY) { return IsInOval(atX - x, atY - y, radiusX, radiusY); });
}

void Canvas::Polygon(Role role, const QList<QPointF>& corners) {
    const QPolygonF polygon(corners);
    Where(role, polygon.boundingRect(),
          [&](int x, int y) { return polygon.containsPoint({x + 0.5, y + 0.5}, Qt::WindingFill); });
}

void Canvas::Line(Role role, QPointF from, QPointF to, double width) {
    const QPointF way = to - from;
    Where(role, QRectF(from, to).normalized().adjusted(-width, -width, width, width), [&](int x, int y) {
        const QPointF offset = QPointF(x + 0.5, y + 0.5) - from;
        // The nearest point of the line, from 0 at one end to 1 at the other. The clamp rounds the
        // ends, and the two ends must differ, or this divides by zero.
        const double along = std::clamp(QPointF::dotProduct(offset, way) / QPointF::dotProduct(way, way), 0.0, 1.0);
        const QPointF aside = offset - along * way;
        return QPointF::dotProduct(aside, aside) <= width * width / 4;
    });
}

void Canvas::Where(Role role, const std::function<bool(int, int)>& isInside) {
    Where(role, _image.rect(), isInside);
}

void Canvas::Below(Role role, const std::function<double(int)>& top) {
    for (int x = 0; x < kSide; ++x) {
        // Twice the side reaches the bottom even from a curve one side above the picture; the
        // excess is clipped.
        Rect(role, x, qRound(top(x)), 1, 2 * kSide);
    }
}

void Canvas::Where(Role role, QRectF bounds, const std::function<bool(int, int)>& isInside) {
    const QRgb colour = Colour(role);
    // Grows the bounds to whole cells, then cuts them to the image, which keeps the row writes
    // below inside its memory.
    const QRect area = bounds.toAlignedRect() & _image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(_image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInside(x, y)) {
                row[x] = colour;
            }
        }
    }
}

} // namespace Content
