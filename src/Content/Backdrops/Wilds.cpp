/*
 * Paints landscapes by stacking layers from the horizon down to the foreground, each new ridge or
 * strip of ground covering the feet of what stands behind it. LowSun, Pebbles and Snowfall are
 * shared between scenes and draw at once, so where they are called decides what they cover. Tall
 * things are kept to the sides, leaving the middle to the subject, and the Stage gives the level
 * it stands on when that differs from the default.
 */
#include "Content/Backdrops/Backdrops.h"
#include "Content/Backdrops/Motifs.h"

#include <cmath>

namespace Content {
namespace {

void LowSun(Canvas& c, int horizon) {
    SkyBands(c, horizon);
    if (IsNight(c)) {
        Stars(c, horizon - 20);
    }
    const int x = c.Toss() ? 27 : 113;
    c.Disc("sun", x, c.Random(28, 44), 19);
    // Always on the other side from the sun, so the two don't overlap.
    Cloud(c, kSide - x, 22, 6);
}

void Pebbles(Canvas& c, int top) {
    Scatter(c, top, kSide, 16, [&](int x, int y) { c.Oval("dune", x, y, c.Random(2, 5), 1.4); });
}

Stage Mountains(Canvas& c) {
    Sky(c, 80);
    Peaks(c, 96, 62);
    c.Band("water", 94);
    Scatter(c, 97, 108, 14, [&](int x, int y) { c.Rect("cloud", x, y, 7, 1); });
    // The shore is lowest in the middle, at row 112, and climbs to about 100 at the sides. The
    // pines, with their feet at 109, therefore stand on land, and the lake shows between them.
    c.Below("ground", [](int x) { return 112 - std::pow((x - kMiddle) / 20.0, 2); });
    for (const int x : {6, 20, 121, 135}) {
        Pine(c, "leaf", x, 109, c.Random(26, 46));
    }
    Tufts(c, 119);
    return {.Ground = 126, .Shadow = "shade"};
}

Stage Savanna(Canvas& c) {
    LowSun(c, 92);
    Hills(c, "far", 88, 4, 80);
    Hills(c, "dune", 98, 1);
    for (const double x : {15.0, 126.0}) {
        const double top = c.Random(56, 78);
        c.Line("wood", {x, 102}, {x, top + 14}, 3);
        c.Line("wood", {x, top + 14}, {x - 8, top}, 2);
        c.Line("wood", {x, top + 14}, {x + 8, top}, 2);
        // Drawn after the two branches so that the flat crown hides their tips.
        c.Oval("leaf", x, top, 19, 4);
        c.Oval("leaf", x + 2, top - 4, 12, 4);
    }
    Hills(c, "sand", 106, 2);
    Pebbles(c, 112);
    Tufts(c, 114);
    return {.SubjectSize = 100, .Shadow = "dune"};
}

Stage Desert(Canvas& c) {
    LowSun(c, 90);
    for (const double x : {16.0, 122.0}) {
        const double top = c.Random(56, 74);
        c.Polygon("far",
                  {{x - 26, 100}, {x - 13, top + 14}, {x - 11, top}, {x + 9, top}, {x + 12, top + 16}, {x + 28, 100}});
    }
    // Covers the feet of the rocks, which end in a straight line at row 100.
    Hills(c, "dune", 94, 5);
    Hills(c, "sand", 106, 4, 150);
    const double x = c.Toss() ? 13 : 127;
    c.Line("leaf", {x, 110}, {x, 78}, 6);
    // Each arm goes out and then up. Using side for the height too puts the left one 6 cells above
    // the right, so the cactus isn't symmetrical.
    for (const double side : {-1.0, 1.0}) {
        c.Line("leaf", {x, 96 + side * 3}, {x + side * 8, 95 + side * 3}, 4);
        c.Line("leaf", {x + side * 8, 95 + side * 3}, {x + side * 8, 85 + side * 3}, 4);
    }
    Pebbles(c, 114);
    return {.Shadow = "dune"};
}

Stage Jungle(Canvas& c) {
    SkyBands(c, 100);
    Bushes(c, "far", 74, 16);
    Bushes(c, "hill", 96, 12);
    for (int x = c.Random(4, 12); x < kSide; x += 21) {
        const int length = c.Random(14, 40);
        c.Rect("leaf", x, 0, 2, length);
        // Leaves sprout every 5 cells on alternate sides, and none starts below the end of the
        // vine.
        for (int y = 3, side = 1; y <= length; y += 5, side = -side) {
            Leaf(c, "leaf", QPointF(x + 1, y), QPointF(x + 1 + side * 8, y + 5), 4.5);
        }
    }
    Hills(c, "ground", 112, 2);
    for (const int side : {-1, 1}) {
        const QPointF root(kMiddle - side * 72, 116);
        for (int frond = 0; frond < 4; ++frond) {
            // The roots lie just off the canvas, and multiplying by side leans both plants
            // inwards. The fronds fan out from 0.02 to 0.2 of a turn, nearly upright to about 72
            // degrees, and the lower ones tend to be shorter.
            const QPointF tip = Around(root, side * (0.02 + frond * 0.06), c.Random(44, 60) - frond * 4);
            Leaf(c, frond % 2 ? "shade" : "leaf", root, tip, 14);
            c.Line("ground", root, root + (tip - root) * 0.8, 1.2);
        }
        Flower(c, "accent", "sun", root + QPointF(side * 12, -c.Random(14, 30)), 7);
    }
    Tufts(c, 120);
    return {.Ground = 127, .Shadow = "shade"};
}

Stage Bamboo(Canvas& c) {
    LowSun(c, 100);
    Peaks(c, 108, 46);
    Hills(c, "ground", 110, 2);
    for (const int x : {3, 15, 120, 132}) {
        c.Rect("shade", x, 0, 5, 116);
        for (int y = c.Random(4, 20); y < 108; y += 21) {
            // One cell wider than the cane on either side, so it reads as a joint.
            c.Rect("leaf", x - 1, y, 7, 2);
            const int side = c.Toss() ? -1 : 1;
            Leaf(c, "leaf", QPointF(x + 2, y), QPointF(x + 2 + side * 17, y - 7), 4.5);
        }
    }
    Blooms(c, 118);
    return {.Ground = 126, .Shadow = "shade"};
}

void Snowfall(Canvas& c, int bottom) {
    Scatter(c, 2, bottom, 16, [&](int x, int y) { c.Disc("cloud", x, y, c.Toss() ? 1 : 2); });
}

Stage Snow(Canvas& c) {
    SkyBands(c, 90);
    c.Disc("sun", c.Toss() ? 22 : 118, 22, 10);
    Peaks(c, 98, 46);
    const Curve slope = Hills(c, "hill", 96, 4);
    for (const int x : {7, 23, 118, 133}) {
        const int height = c.Random(26, 48);
        // The white pine stands 3 cells higher than the green one drawn over it, and what still
        // shows is snow along the branches. Taking the foot from slope keeps the trees on the hill
        // however it rolls.
        Pine(c, "cloud", x, slope(x) + 5, height);
        Pine(c, "leaf", x, slope(x) + 8, height);
    }
    Hills(c, "ground", 110, 3, 150);
    Scatter(c, 118, kSide, 20, [&](int x, int y) { c.Oval("shade", x, y, 5, 1); });
    Snowfall(c, 100);
    return {.Ground = 126, .Shadow = "shade"};
}

Stage Ice(Canvas& c) {
    SkyBands(c, 90);
    for (const auto& [role, y] : {std::pair{"accent", 14}, {"sun", 24}}) {
        const int shift = c.Random(0, 99);
        c.Where(role, [&](int atX, int atY) {
            const double middle = y + 7 * std::sin((atX + shift) / 17.0);
            // The lower edge of the light is smooth, 2 cells under the middle. The upper one is
            // ragged: strips three columns wide reach 2, 4 and 6 cells up in turn, so at x = 7 it
            // is 6.
            return atY < middle + 2 && atY > middle - 2 - (atX / 3 % 3) * 2;
        });
    }
    Peaks(c, 92, 36);
    c.Band("water", 92);
    Scatter(c, 95, kSide, 18, [&](int x, int y) { c.Oval("hill", x, y, 6, 1.5); });
    // The same outline twice, first 5 cells lower in shadow, gives the floe its thickness.
    for (const auto& [role, y] : {std::pair{"shade", 5.0}, {"ground", 0.0}}) {
        c.Polygon(role, {{8, 118 + y}, {28, 107 + y}, {104, 105 + y}, {134, 116 + y}, {118, 130 + y}, {34, 131 + y}});
    }
    Snowfall(c, 85);
    return {.Ground = 122, .SubjectSize = 90, .Shadow = "shade"};
}

Stage Haunt(Canvas& c) {
    SkyBands(c, 95);
    Stars(c, 70);
    const int side = c.Toss() ? -1 : 1;
    c.Disc("sun", kMiddle + side * 32, 40, 31);
    Cloud(c, kMiddle + side * 50, 58, 6);
    Hills(c, "far", 90, 6);
    Fence(c, "leaf", 112, 20);
    // The bare tree stands across from the moon. Its foot reaches row 114, where the ground
    // painted later buries it along with the bottom of the fence.
    const double x = kMiddle - side * 58;
    c.Polygon("leaf", {{x - 7, 114}, {x - 2, 70}, {x, 24}, {x + 3, 70}, {x + 7, 114}});
    for (int bough = 0, way = 1; bough < 5; ++bough, way = -way) {
        const QPointF fork(x, 84 - bough * 11);
        // Boughs start 11 cells apart and change sides as they climb; each runs outwards first and
        // then bends up steeply like a crooked finger.
        const QPointF elbow = fork + QPointF(way * c.Random(9, 15), -7);
        c.Line("leaf", fork, elbow, 3);
        c.Line("leaf", elbow, elbow + QPointF(way * 3, -10), 2);
    }
    Hills(c, "ground", 111, 2);
    Tufts(c, 119);
    return {.Ground = 126, .SubjectSize = 92, .Shadow = "shade"};
}

} // namespace

// The painters are local to this file, so a new scene can be reached from outside only through an
// entry here.
Backdrops WildBackdrops() {
    return {{"mountains", Mountains}, {"savanna", Savanna}, {"desert", Desert}, {"jungle", Jungle},
            {"bamboo", Bamboo},       {"snow", Snow},       {"ice", Ice},       {"haunt", Haunt}};
}

} // namespace Content
