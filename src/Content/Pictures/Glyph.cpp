/*
 * Draws an emoji once at the font's own bitmap size and cuts sprites of other sizes from it. The
 * constructor keeps two images of equal size: _smooth, with the font's soft edges, and _hard,
 * where border pixels have taken a neighbour's colour and nothing is translucent. For each sprite
 * pixel, Sample lets the smooth pixels vote and picks the winner among the hard ones, so no
 * blended average is ever computed.
 */
#include "Content/Pictures/Glyph.h"

#include "Content/Files.h"
#include "Content/Pictures/Palette.h"

#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr auto kFontFamily = "Noto Color Emoji";
constexpr int kFontBitmapSize = 109; // The one size at which the font's bitmaps are drawn unscaled.
constexpr int kHalfOpaque = 128;

QImage Draw(const QString& emoji) {
    QFont font(kFontFamily);
    font.setPixelSize(kFontBitmapSize);
    const QRawFont installed = QRawFont::fromFont(font);
    // Qt quietly substitutes another font when the family is missing, so the name of the font it
    // found is compared.
    if (installed.familyName() != kFontFamily) {
        throw Error(QString("the font %1 is not installed").arg(kFontFamily));
    }
    // Only the first code point is looked up, so the text must not be empty.
    if (!installed.supportsCharacter(emoji.toUcs4().front())) {
        throw Error("the font has no " + emoji);
    }
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(10, 115, emoji);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The font smooths each border with a line of mixed colour. Such a pixel goes to the side that it is more like.
QRgb Unblend(const QImage& image, QPoint at) {
    const QRgb own = image.pixel(at);
    QRgb result = own;
    // Neighbours must differ by more than this, or soft shading would be flattened too.
    double sharpest = 24;
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1), QPoint(1, -1)}) {
        if (!image.valid(at - step) || !image.valid(at + step)) {
            continue;
        }
        const QRgb before = image.pixel(at - step);
        const QRgb after = image.pixel(at + step);
        const double across = Distance(before, after);
        const double toBefore = Distance(own, before);
        const double toAfter = Distance(own, after);
        const bool isInside = std::min(qAlpha(before), qAlpha(after)) >= kHalfOpaque;
        // The sum of both distances is near the distance across only when the pixel lies between
        // the two colours. With 100 across, 40 and 65 add up to 105, below 112, so the pixel is a
        // blend and takes the colour before it.
        if (isInside && across > sharpest && toBefore + toAfter < across * 1.12) {
            sharpest = across;
            result = toBefore < toAfter ? before : after;
        }
    }
    return result;
}

// The colour of a translucent rim pixel is unreliable, and would show as a fringe.
QRgb MostOpaqueAround(const QImage& image, QPoint at) {
    QRgb best = image.pixel(at);
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)}) {
        if (image.valid(at + step) && qAlpha(image.pixel(at + step)) > qAlpha(best)) {
            best = image.pixel(at + step);
        }
    }
    return best;
}

} // namespace

// Crops to the pixels that are at least half opaque and counts them as the area, which callers use
// to judge how solid the emoji is. Both helpers read _smooth while _hard is written, so the result
// does not depend on the order of the pixels.
Glyph::Glyph(const QString& emoji) {
    const QImage drawn = Draw(emoji);
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) >= kHalfOpaque) {
                bounds |= QRect(x, y, 1, 1);
                ++_area;
            }
        }
    }
    _smooth = drawn.copy(bounds);
    _hard = _smooth.copy();
    for (int y = 0; y < bounds.height(); ++y) {
        for (int x = 0; x < bounds.width(); ++x) {
            const bool isRim = qAlpha(_smooth.pixel(x, y)) < 240;
            _hard.setPixel(x, y, 0xff000000 | (isRim ? MostOpaqueAround(_smooth, {x, y}) : Unblend(_smooth, {x, y})));
        }
    }
}

QImage Glyph::Sprite(double scale) const {
    QImage sprite(Size() * scale, QImage::Format_ARGB32);
    // The radius is in source pixels and grows as the sprite shrinks: 2.6 at a scale of 0.25, but
    // never below 1, so that enlarged sprites still find a pixel to sample.
    const double radius = std::max(1.0, 0.65 / scale);
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            // Maps centre to centre. At a scale of 0.25, sprite pixel 0 lands on 1.5, the middle
            // of source pixels 0 to 3.
            sprite.setPixel(x, y, Sample({(x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5}, radius));
        }
    }
    return sprite;
}

// Takes the weighted median of the colours about a point. An average would mix new colours along every border.
QRgb Glyph::Sample(QPointF centre, double radius) const {
    QVarLengthArray<std::pair<QRgb, double>, 64> votes;
    QVarLengthArray<QRgb, 64> candidates;
    double whole = 0;
    double covered = 0;
    for (int y = qCeil(centre.y() - radius); y < centre.y() + radius; ++y) {
        for (int x = qCeil(centre.x() - radius); x < centre.x() + radius; ++x) {
            const double weight = (radius - std::abs(x - centre.x())) * (radius - std::abs(y - centre.y()));
            // Points outside the image and transparent ones count here but not in covered, which
            // is how the outline is found.
            whole += weight;
            const QRgb colour = _smooth.valid(x, y) ? _smooth.pixel(x, y) : 0;
            if (qAlpha(colour) == 0) {
                continue;
            }
            votes.push_back({colour, weight * qAlpha(colour) / 255});
            covered += votes.back().second;
            if (!candidates.contains(_hard.pixel(x, y))) {
                candidates.push_back(_hard.pixel(x, y));
            }
        }
    }
    // Mostly uncovered pixels become wholly transparent; the others get an opaque colour from
    // _hard.
    if (covered < whole * 0.45) {
        return 0;
    }
    QRgb best = 0;
    double least = INFINITY;
    // The cheapest candidate has the least weighted distance to the votes. If red holds 0.6 of the
    // weight and blue 0.4, red costs 0.4 times their distance and blue 0.6 times, so red wins
    // outright.
    for (const QRgb candidate : candidates) {
        double cost = 0;
        for (const auto& [colour, weight] : votes) {
            cost += weight * Distance(candidate, colour);
        }
        if (cost < least) {
            least = cost;
            best = candidate;
        }
    }
    return best;
}

} // namespace Content
