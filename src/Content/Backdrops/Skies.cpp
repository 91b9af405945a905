/*
 * Paints open skies and places high up, from the far distance to the nearest thing. The sky or a
 * plain fill goes first, then whatever floats in it, then the ground, bough or rooftops that hide
 * its lower edge. The Stage tells where the subject belongs; the two scenes without footing set
 * Ground to 0 and give a Centre instead.
 */
#include "Content/Backdrops/Backdrops.h"
#include "Content/Backdrops/Motifs.h"

#include <cmath>

namespace Content {
namespace {

Stage Clouds(Canvas& c) {
    Sky(c, 120);
    // Rainbows are for daylight only. The bushes drawn next hide its feet.
    if (!IsNight(c) && c.Toss()) {
        Rainbow(c, QPointF(c.Random(40, 100), 136), 70);
    }
    Bushes(c, "far", 118, 12);
    Bushes(c, "cloud", 132, 11);
    return {.Ground = 0, .Centre = 68, .AirFloor = 110};
}

// Fields seen from high above.
Stage Flight(Canvas& c) {
    Sky(c, 112);
    Peaks(c, 120, 30);
    const Curve fields = Hills(c, "hill", 118, 2);
    const QPointF far(c.Random(30, 110), 92);
    for (const auto& [role, share] : {std::pair{"ground", 0}, {"sand", 1}}) {
        c.Where(role, [&](int x, int y) {
            const double depth = y - fields(x);
            // Fields are sectors about a far point, cut into rows by the root of the depth, so
            // they grow towards the viewer: rows end near depths 2, 8 and 18. Of every three, one
            // is ground, one is sand and one stays hill. Testing the depth first also keeps
            // negative values from the root.
            return depth > 1 && (Sector(far, x, y, 20) + static_cast<int>(std::sqrt(depth) / 1.4)) % 3 == share;
        });
    }
    for (int x = c.Random(4, 20); x < kSide; x += 29) {
        Pine(c, "leaf", x, c.Random(126, 138), 13);
    }
    return {.Ground = 0, .Centre = 64, .SubjectSize = 92, .AirFloor = 100};
}

Stage Bough(Canvas& c) {
    Sky(c, 120);
    Bushes(c, "far", 116, 14);
    Bushes(c, "hill", 134, 10);
    const auto height = [](double x) { return 118 + 3 * std::cos((x - kMiddle) / 22) - 3; };
    c.Where("wood", [&](int x, int y) { return std::abs(y - height(x)) < 3.5; });
    for (int x = 4, way = 1; x < kSide; x += 11, way = -way) {
        // Near the middle all leaves hang down and no flowers grow, which keeps the top of the
        // bough free for the subject.
        const bool isUnderSubject = std::abs(x - kMiddle) < 34;
        const QPointF fork(x, height(x));
        const QPointF tip = fork + QPointF(c.Random(-8, 8), isUnderSubject || way > 0 ? 16 : -18);
        Leaf(c, "leaf", fork, tip, 7);
        if (!isUnderSubject) {
            Flower(c, "accent", "sun", fork + QPointF(3, way * 5), 5);
        }
    }
    return {.Ground = 119};
}

Stage Space(Canvas& c) {
    c.Fill("sky");
    const int shift = c.Random(0, 99);
    const double tilt = c.Toss() ? 0.6 : -0.6;
    for (const auto& [role, width] : {std::pair{"haze", 38}, {"glow", 17}}) {
        c.Where(role, [&](int x, int y) {
            // The width is part of the wave's phase, so the edges of the haze and the glow don't
            // run in step.
            return std::abs(y - 60 + (x - kMiddle) * tilt + 6 * std::sin((x + shift + width) / 11.0)) < width;
        });
    }
    Stars(c, 120);
    // The planet goes to the side where the band runs low: with a tilt of 0.6 the band's middle is
    // near row 89 at x = 22, far below the planet at 22.
    const double planetX = tilt > 0 ? 22 : 118;
    c.Disc("accent", planetX, 22, 10);
    c.Line("sand", {planetX - 16, 27}, {planetX + 16, 17}, 2.5);
    c.Disc("water", kSide - planetX, 92, 7);
    c.Oval("stone", kMiddle, 162, 110, 46);
    Scatter(c, 124, kSide, 22, [&](int x, int y) {
        c.Oval("cloud", x, y + 3, 7, 3);
        c.Oval("far", x, y + 2, 7, 3);
    });
    return {.Ground = 128, .SubjectSize = 90, .AirFloor = 105, .Shadow = "far"};
}

Stage Fireworks(Canvas& c) {
    SkyBands(c, 110);
    Stars(c, 90);
    for (const auto& [role, x] : {std::pair{"accent", 20}, {"sun", 72}, {"water", 120}}) {
        const QPointF burst(x, x == 72 ? 12 : c.Random(20, 54));
        for (int ray = 0; ray < 12; ++ray) {
            c.Line(role, Around(burst, ray / 12.0, 6), Around(burst, ray / 12.0, 14), 1.6);
            const QPointF spark = Around(burst, ray / 12.0, 18);
            c.Disc("cloud", qRound(spark.x()), qRound(spark.y()), 1);
        }
    }
    for (int x = -3; x < kSide; x += 16) {
        const int top = c.Random(78, 100);
        c.Rect("leaf", x, top, 15, kSide);
        for (int window = 0; window < 12; ++window) {
            // Twelve windows make three columns and four rows: number 7 is in column 1 of row 2,
            // so it lies 6 across and 18 down from the roof's corner. The ground band covers those
            // that come too low.
            c.Rect(c.Toss() ? "sun" : "far", x + 2 + window % 3 * 4, top + 4 + window / 3 * 7, 3, 4);
        }
    }
    c.Band("ground", 116);
    return {.Ground = 127, .Shadow = "shade"};
}

} // namespace

Backdrops SkyBackdrops() {
    return {{"clouds", Clouds}, {"flight", Flight}, {"bough", Bough}, {"space", Space}, {"fireworks", Fireworks}};
}

} // namespace Content
