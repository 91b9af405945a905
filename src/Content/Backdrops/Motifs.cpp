/*
 * Builds the pieces that scenes share, from whole skies down to single flowers, out of the
 * canvas's basic shapes. Directions are given in turns, clockwise from straight up, and sizes in
 * cells with y growing downward. Larger pieces use smaller ones: Sky lays SkyBands before it adds
 * a sun or a moon, and Tufts and Blooms pass a small drawing to Scatter. Many pieces roll the
 * canvas's dice, so their order affects what comes after.
 */
#include "Content/Backdrops/Motifs.h"

#include <cmath>
#include <numbers>

namespace Content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

void Sun(Canvas& c, QPointF centre) {
    const int kind = c.Random(0, 2);
    if (kind == 0) {
        c.Disc("glow", centre.x(), centre.y(), 16);
    }
    // The rays start at 14 while the disc ends at 11, which leaves a gap between them.
    for (int ray = 0; kind == 1 && ray < 12; ++ray) {
        c.Line("sun", Around(centre, ray / 12.0, 14), Around(centre, ray / 12.0, 18), 2);
    }
    c.Disc("sun", centre.x(), centre.y(), 11);
}

void Moon(Canvas& c, QPointF centre) {
    const bool isFull = c.Toss();
    if (isFull) {
        c.Disc("haze", centre.x(), centre.y(), 16);
    }
    c.Where("sun", [&](int x, int y) {
        const QPointF at = QPointF(x, y) - centre;
        // A crescent is the disc without a smaller one that lies 6 cells to the right and 3 up, so
        // the lower left stays lit.
        return IsInOval(at.x(), at.y(), 11, 11) && (isFull || !IsInOval(at.x() - 6, at.y() + 3, 9.5, 9.5));
    });
}

} // namespace

void Scatter(Canvas& c, int top, int bottom, int spacing, const std::function<void(int, int)>& draw) {
    for (int y = top, row = 0; y < bottom; y += spacing, ++row) {
        // Odd rows begin half a step to the left, which hides the grid and still covers the left
        // edge.
        for (int x = -(row % 2) * spacing / 2; x < kSide; x += spacing) {
            // Two thirds of the spacing at most: with 17 the shift is up to 11, so neighbours in a
            // row stay at least 6 apart.
            const int atX = x + c.Random(0, spacing * 2 / 3);
            // Capped so that a point of the last row does not pass bottom.
            const int atY = y + c.Random(0, std::min(spacing * 2 / 3, bottom - y));
            draw(atX, atY);
        }
    }
}

QPointF Around(QPointF centre, double turn, double distance) {
    // A turn of 0 points up, 0.25 right and 0.5 down.
    return centre + distance * QPointF(std::sin(turn * kTurn), -std::cos(turn * kTurn));
}

double Bearing(QPointF centre, int x, int y) {
    // The reverse of Around, for the middle of a cell. The arguments are arranged so that the jump
    // from 1 back to 0 lies straight above the centre.
    return std::atan2(centre.x() - x - 0.5, y + 0.5 - centre.y()) / kTurn + 0.5;
}

int Sector(QPointF centre, int x, int y, int count) {
    // Rounding centres sector 0 on straight up, and the remainder folds the last half sector into
    // it: with 12 sectors, a bearing of 0.97 rounds to 12 and becomes 0.
    return qRound(Bearing(centre, x, y) * count) % count;
}

bool IsNight(const Canvas& c) {
    // Judged by the brightness of the sky colour, from 0 to 255, so the palette alone decides
    // between day and night.
    return qGray(c.Colour("sky")) < 90;
}

void SkyBands(Canvas& c, int horizon) {
    c.Fill("sky");
    const int kind = c.Random(0, 2);
    // With a horizon of 90 the haze starts about row 36 and the glow about row 63.
    for (const auto& [role, y] : {std::pair{"haze", horizon * 2 / 5}, {"glow", horizon * 7 / 10}}) {
        if (kind == 0) {
            Bushes(c, role, y + 6, 13);
        } else if (kind == 1) {
            Hills(c, role, y, 3);
        } else {
            c.Band(role, y);
            // A thin stripe above the band, with two rows of the colour behind left between them.
            c.Band(role, y - 4, 2);
        }
    }
}

void Sky(Canvas& c, int horizon) {
    SkyBands(c, horizon);
    const int sunX = c.Toss() ? 21 : kSide - 21;
    if (IsNight(c)) {
        // Stars come before the moon, which covers those behind it.
        Stars(c, horizon - 15);
        Moon(c, QPointF(sunX, 20));
        return;
    }
    Sun(c, QPointF(sunX, 21));
    // The largest cloud goes on the side away from the sun.
    Cloud(c, kSide - sunX, c.Random(36, 50), 8);
    Cloud(c, c.Random(58, 82), 15, 6);
    Cloud(c, sunX < kMiddle ? 8 : kSide - 8, c.Random(52, 60), 6);
}

void Stars(Canvas& c, int bottom) {
    Scatter(c, 2, bottom, 17, [&](int x, int y) {
        if (const int arm = c.Random(0, 2); arm > 0) {
            Sparkle(c, "sun", x, y, arm);
        } else {
            c.Rect("cloud", x, y, 2, 2);
        }
    });
}

void Cloud(Canvas& c, double x, double y, double size) {
    c.Line("cloud", {x - size * 1.7, y}, {x + size * 1.7, y}, size);
    c.Disc("cloud", x - size * 0.5, y - size * 0.6, size);
    c.Disc("cloud", x + size * 0.8, y - size * 0.4, size * 0.7);
}

void Rainbow(Canvas& c, QPointF centre, double radius) {
    for (const Role role : {"accent", "sun", "ground", "water"}) {
        c.Where(role, [&](int x, int y) {
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            // Rings 5 cells wide, from the outside in: a radius of 74 gives 69 to 74 first, and
            // the fourth ring ends at 54.
            return distance <= radius && distance > radius - 5;
        });
        radius -= 5;
    }
}

Curve Hills(Canvas& c, Role role, int y, double height, double length) {
    const int shift = c.Random(0, 999);
    // Captures by value, because the curve is returned and used after this call. The second sine
    // has another period, which keeps the hills from looking regular; the line stays within 1.3
    // times height of y.
    const Curve top = [=](int x) {
        const double angle = (x + shift) * kTurn / length;
        return y + height * (std::sin(angle) + 0.3 * std::sin(angle * 1.7));
    };
    c.Below(role, top);
    return top;
}

void Bushes(Canvas& c, Role role, int y, int radius) {
    c.Band(role, y);
    // Steps of one and a half radii make the discs overlap. With a radius of 12 they stand 18
    // apart and rise 6 to 12 cells above y.
    for (int x = -c.Random(0, radius); x < kSide + radius; x += radius * 3 / 2) {
        c.Disc(role, x, y + c.Random(0, radius / 2), radius);
    }
}

void Waves(Canvas& c, Role role, Role foam, int y, int length) {
    const int shift = c.Random(0, length);
    // The absolute sine has its sharp points at the smallest y, so the crests are pointed and the
    // troughs round.
    const auto crest = [=](int x) { return y + length / 5.0 * std::abs(std::sin((x + shift) * kTurn / 2 / length)); };
    c.Below(foam, crest);
    // Two cells lower than the foam, which leaves a rim of it along the crest.
    c.Below(role, [&](int x) { return crest(x) + 2; });
}

void Peaks(Canvas& c, int foot, int height) {
    // The middle peak comes first, so the outer two stand in front of it.
    for (const int place : {70, 14, 126}) {
        const double x = place + c.Random(-8, 8);
        const double tall = height - c.Random(0, height / 4);
        const double top = foot - tall;
        const double cap = tall * 0.3;
        c.Polygon("far", {{x, top}, {x + tall * 0.9, top + tall}, {x - tall * 0.9, top + tall}});
        // The factor 0.9 is that of the mountain, so the outer corners of the snow lie on its
        // flanks; the inner ones make a jagged edge.
        c.Polygon("cloud", {{x, top},
                            {x + cap * 0.9, top + cap},
                            {x + cap * 0.4, top + cap * 0.8},
                            {x, top + cap * 1.2},
                            {x - cap * 0.4, top + cap * 0.8},
                            {x - cap * 0.9, top + cap}});
    }
}

void Tufts(Canvas& c, int top) {
    Scatter(c, top, kSide, 17, [&](int x, int y) {
        for (const int lean : {-3, 0, 3}) {
            // Makes the outer blades one cell shorter than the middle one.
            const int drop = std::abs(lean) / 3;
            c.Line("shade", {x + 0.5, y + 0.5}, {x + lean + 0.5, y - 3.5 + drop}, 1.2);
        }
    });
}

void Blooms(Canvas& c, int top) {
    Scatter(c, top, kSide, 15,
            [&](int x, int y) { Flower(c, c.Toss() ? "accent" : "cloud", "sun", QPointF(x, y), 3); });
}

void Pine(Canvas& c, Role role, double x, double foot, double height) {
    c.Line(role, {x, foot}, {x, foot - height / 2}, std::max(2.0, height / 10));
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers start lower and grow wider towards the foot. At a height of 100 the last one runs
        // from 49 to 11 above the foot, where the trunk shows.
        const double top = foot - height * (1 - tier * 0.17);
        const double half = height * (0.14 + tier * 0.055);
        const double hem = top + height * (0.26 + tier * 0.04);
        c.Polygon(role, {{x, top}, {x + half, hem}, {x - half, hem}});
    }
}

void RoundTree(Canvas& c, double x, double foot, double height) {
    const double radius = height * 0.24;
    const QPointF crown(x, foot - height * 0.64);
    c.Line("wood", {x, foot}, crown, std::max(2.0, height / 9));
    for (int lobe = 0; lobe < 5; ++lobe) {
        // Lobes reach 1.5 radii from the crown, or 0.36 of the height, so the top lobe ends just
        // at the full height.
        const QPointF at = Around(crown, lobe / 5.0, radius * 0.7);
        c.Disc("leaf", at.x(), at.y(), radius * 0.8);
    }
    for (int fruit = 0; fruit < 5; ++fruit) {
        const QPointF at = Around(crown, fruit / 5.0 + 0.06, radius * (fruit % 2 ? 0.55 : 0.95));
        // Whole coordinates give these tiny discs the same shape wherever they land.
        c.Disc("accent", qRound(at.x()), qRound(at.y()), height > 40 ? 2 : 1);
    }
}

void Palm(Canvas& c, double x, double foot, double height) {
    // Leans towards the middle of the picture from either side.
    const double lean = x < kMiddle ? 9 : -9;
    const QPointF knee(x + lean * 0.2, foot - height / 2);
    const QPointF crown(x + lean, foot - height);
    c.Line("wood", {x, foot}, knee, 5);
    c.Line("wood", knee, crown, 4);
    for (int frond = -3; frond <= 3; ++frond) {
        // Seven fronds fan out evenly, up to about a third of a turn to both sides of straight up.
        Leaf(c, "leaf", crown, Around(crown, frond * 0.115, 23), 7);
    }
    c.Disc("wood", crown.x(), crown.y() + 2, 3);
}

void Fence(Canvas& c, Role role, int foot, int height) {
    c.Band(role, foot - height * 2 / 3, 2);
    c.Band(role, foot - height / 3, 2);
    for (int x = 2; x < kSide; x += 10) {
        c.Rect(role, x, foot - height + 2, 6, height - 2);
        // Two shorter rows narrow the top of the picket from 6 cells to 4 and then 2.
        c.Rect(role, x + 1, foot - height + 1, 4, 1);
        c.Rect(role, x + 2, foot - height, 2, 1);
    }
}

void Leaf(Canvas& c, Role role, QPointF stem, QPointF tip, double width) {
    const QPointF way = tip - stem;
    // At right angles to the leaf and half its width long. Stem and tip must differ, or the length
    // is zero.
    const QPointF aside = QPointF(-way.y(), way.x()) * (width / 2 / std::hypot(way.x(), way.y()));
    QList<QPointF> outline;
    for (int i = 0; i < 16; ++i) {
        // Goes out to the tip and back. The sine turns negative after step 8, which puts the way
        // back on the other side: steps 4 and 12 are the widest points.
        const double along = (i < 8 ? i : 16 - i) / 8.0;
        outline << stem + way * along + aside * std::sin(i * kTurn / 16);
    }
    c.Polygon(role, outline);
}

void Flower(Canvas& c, Role petals, Role heart, QPointF centre, double radius) {
    // Six petals would run together in a flower this small.
    const int count = radius < 4 ? 4 : 6;
    for (int petal = 0; petal < count; ++petal) {
        const QPointF at = Around(centre, 1.0 * petal / count, radius * 0.64);
        c.Disc(petals, at.x(), at.y(), radius * 0.4);
    }
    c.Disc(heart, centre.x(), centre.y(), radius * 0.35);
}

void Star(Canvas& c, Role role, QPointF centre, double radius) {
    QList<QPointF> outline;
    for (int i = 0; i < 10; ++i) {
        // Even steps are points and odd ones notches. The half centres the star on the middle of a
        // cell's column.
        outline << Around(centre + QPointF(0.5, 0), i / 10.0, i % 2 ? radius * 0.48 : radius);
    }
    c.Polygon(role, outline);
}

void Sparkle(Canvas& c, Role role, int x, int y, int arm) {
    // The odd length keeps the cross symmetrical: an arm of 1 gives 3 cells.
    c.Rect(role, x - arm, y, 2 * arm + 1, 1);
    c.Rect(role, x, y - arm, 1, 2 * arm + 1);
    if (arm > 2) {
        c.Rect(role, x - 1, y - 1, 3, 3);
    }
}

void Heart(Canvas& c, Role role, double x, double y, double radius) {
    c.Disc(role, x - radius * 0.55, y - radius * 0.1, radius * 0.55);
    c.Disc(role, x + radius * 0.55, y - radius * 0.1, radius * 0.55);
    // Closes the heart below the two discs, from their widest part down to the tip.
    c.Polygon(role, {{x - radius, y + radius * 0.1}, {x + radius, y + radius * 0.1}, {x, y + radius * 1.2}});
}

} // namespace Content
