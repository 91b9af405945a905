#pragma once

#include <QImage>

namespace Content {

// An emoji of the installed colour font, from which hard-edged sprites of any size are cut.
class Glyph {
public:
    // Only the main thread may use fonts. Throws when the font lacks the emoji.
    explicit Glyph(const QString& emoji);

    QSize Size() const { return _smooth.size(); }
    int Area() const { return _area; }

    // Every pixel of a sprite is opaque or wholly transparent, and none is a blend of its neighbours.
    QImage Sprite(double scale) const;

private:
    QRgb Sample(QPointF centre, double radius) const;

    QImage _smooth;
    QImage _hard;
    int _area = 0;
};

} // namespace Content
