/*
 * Paints ornamental backdrops: patterns and frames laid about the middle of the canvas, which is
 * then covered with a calmer field for the subject. Each painter works from back to front, because
 * later shapes hide earlier ones, and returns a Stage that says where the subject goes. Ring
 * spaces repeated motifs around the centre, Centrepiece fills in the Stage for the centred
 * designs, and OrnamentBackdrops hands the painters out by name.
 */
#include "Content/Backdrops/Backdrops.h"
#include "Content/Backdrops/Fabrics.h"
#include "Content/Backdrops/Motifs.h"

#include <cmath>

namespace Content {
namespace {

constexpr QPointF kCentre(kMiddle, kMiddle);

Stage Centrepiece(int size) {
    return {.Ground = 0, .Centre = kMiddle, .SubjectSize = size, .SubjectHalo = "light", .IsOrnament = true};
}

// Spreads the draws evenly clockwise from the top. The turn handed on stays below 1, so nothing is
// drawn twice at the seam: a count of 4 gives 0, 0.25, 0.5 and 0.75.
void Ring(int count, double radius, const std::function<void(QPointF at, double turn)>& draw) {
    for (int i = 0; i < count; ++i) {
        const double turn = 1.0 * i / count;
        draw(Around(kCentre, turn, radius), turn);
    }
}

Stage Hoop(Canvas& c) {
    Gingham(c, 0, c.Toss() ? 7 : 10);
    c.Rect("bark", 63, 1, 14, 8);
    c.Rect("gold", 58, 2, 24, 3);
    double radius = 64;
    // Each disc leaves a rim of the one before it as wide as that entry's width: the radii are 64,
    // 63, 59 and 58.
    for (const auto& [role, width] : {std::pair{"bark", 1}, {"wood", 4}, {"bark", 1}, {"wall", 0}}) {
        c.Disc(role, kMiddle, kMiddle, radius);
        radius -= width;
    }
    Ring(28, 53, [&](QPointF at, double turn) { c.Line("accent", at, Around(kCentre, turn + 0.017, 53), 2); });
    return Centrepiece(82);
}

Stage Wreath(Canvas& c) {
    Wallpaper(c);
    c.Disc("bark", kMiddle, kMiddle, 57);
    c.Disc("trim", kMiddle, kMiddle, 55);
    Ring(22, 56, [&](QPointF at, double turn) {
        Leaf(c, "leaf", at, Around(kCentre, turn + 0.04, 67), 7);
        Leaf(c, "leaf", at, Around(kCentre, turn + 0.045, 48), 6);
    });
    Ring(c.Toss() ? 8 : 12, 57, [&](QPointF at, double) { Flower(c, "accent", "gold", at, 6.5); });
    return Centrepiece(80);
}

Stage Burst(Canvas& c) {
    const int rays = 8 * c.Random(2, 4);
    const double twist = c.Random(-1, 1) * 0.0016;
    c.Fill("trim");
    c.Where("print", [&](int x, int y) {
        const double distance = std::hypot(x - kMiddle, y - kMiddle);
        // Adding 1 keeps the sum above zero when the twist is negative; the cast cuts towards zero
        // and would otherwise make one ray twice as wide. The ray count is a multiple of 8, so the
        // colours still alternate where the turn closes.
        return static_cast<int>((Bearing(kCentre, x, y) + 1 + distance * twist) * rays) % 2 == 0;
    });
    const Role frill = c.Toss() ? "accent" : "deep";
    Ring(20, 50, [&](QPointF at, double) { c.Disc(frill, at.x(), at.y(), 9); });
    c.Disc("gold", kMiddle, kMiddle, 52);
    c.Disc("wall", kMiddle, kMiddle, 49);
    Ring(20, 55, [&](QPointF at, double) { c.Disc("light", qRound(at.x()), qRound(at.y()), 2); });
    return Centrepiece(88);
}

Stage Quilt(Canvas& c) {
    constexpr int kPatch = 20;
    const Role cloths[] = {"trim", "accent", "print", "deep", "gold"};
    const int stride = c.Random(2, 3);
    for (int i = 0; i < 49; ++i) {
        const int column = i % 7;
        const int row = i / 7;
        const double x = column * kPatch;
        const double y = row * kPatch;
        // With a stride of 2 or 3, patches that touch, even at a corner, get different cloths.
        // Column 1 of row 2 with stride 2 gives 5 % 5, which is cloth 0.
        const int cloth = (column + row * stride) % 5;
        c.Rect(cloths[cloth], qRound(x), qRound(y), kPatch, kPatch);
        if (cloth == 0) {
            c.Polygon("light", {{x + 10, y + 3}, {x + 17, y + 10}, {x + 10, y + 17}, {x + 3, y + 10}});
        } else if (cloth == 1) {
            Heart(c, "light", x + 10, y + 8, 5);
        } else if (cloth == 2) {
            c.Polygon("deep", {{x, y},
                               {x + kPatch, y},
                               {x + 10, y + 10},
                               {x + kPatch, y + kPatch},
                               {x, y + kPatch},
                               {x + 10, y + 10}});
        } else {
            Flower(c, "light", "accent", {x + 10, y + 10}, 6);
        }
    }
    c.Rect("wall", kPatch, kPatch, 100, 100);
    c.Where("deep", [](int x, int y) {
        // Doubling keeps the centre, 69.5, in whole numbers. The seam runs along 23 and 116, three
        // cells inside the panel, with four cells stitched and two left out.
        return std::max(std::abs(2 * x - 139), std::abs(2 * y - 139)) == 93 && (x + y) % 6 < 4;
    });
    return Centrepiece(86);
}

Stage Mandala(Canvas& c) {
    const Role cloths[] = {"trim", "accent", "gold", "print", "leaf"};
    const int first = c.Random(0, 4);
    const int petals = 4 * c.Random(3, 4);
    const bool isRound = c.Toss();
    c.Fill("deep");
    for (int layer = 0; layer < 4; ++layer) {
        const double reach = 92 - 11 * layer;
        // The whole pale ring goes down before the coloured one, so the outline shows only around
        // the layer and never cuts across a neighbouring petal.
        for (const auto& [role, edge] : {std::pair{"light", 2}, {cloths[(first + layer) % 5], 0}}) {
            Ring(petals, reach, [&](QPointF, double turn) {
                turn += layer * 0.5 / petals;
                if (isRound) {
                    const QPointF at = Around(kCentre, turn, reach * 0.78);
                    c.Disc(role, at.x(), at.y(), reach * 2.3 / petals + edge);
                } else {
                    Leaf(c, role, kCentre, Around(kCentre, turn, reach + edge * 1.5), reach * 0.4 + edge * 1.5);
                }
            });
        }
    }
    c.Disc("wall", kMiddle, kMiddle, 44);
    return Centrepiece(84);
}

// A knitted jumper for an animal's head to sit on.
Stage Portrait(Canvas& c) {
    Wallpaper(c);
    c.Disc("light", kMiddle, 66, 61);
    c.Disc("trim", kMiddle, 66, 58);
    const auto isJumper = [](int x, int y) { return IsInOval(x - kMiddle, y - 146, 50, 54); };
    const bool isZigzag = c.Toss();
    const Role wools[] = {"accent", "leaf", "deep"};
    const int wool = c.Random(0, 2);
    c.Where(wools[wool], isJumper);
    for (const auto& [role, row] : {std::pair{"light", 120}, {"gold", 128}, {"light", 136}}) {
        c.Where(role, [&](int x, int y) {
            // In a zigzag the stripe rises by up to four cells and falls again every eight
            // columns: at x = 0 the first one covers rows 116 to 119, at x = 4 rows 120 to 123.
            const int line = y + (isZigzag ? std::abs(x % 8 - 4) : 2) - row;
            return isJumper(x, y) && line >= 0 && line < 4 && (isZigzag || row != 128 || x % 8 < 4);
        });
    }
    // The collar takes a colour that the jumper doesn't have, or it would vanish into it.
    c.Oval(wool == 0 ? "deep" : "accent", kMiddle, 100, 29, 13);
    c.Where(wools[wool], [](int x, int y) { return x % 5 == 0 && IsInOval(x - kMiddle, y - 100, 27, 11); });
    return {.Ground = 105, .SubjectSize = 90};
}

} // namespace

Backdrops OrnamentBackdrops() {
    return {{"hoop", Hoop},   {"wreath", Wreath},   {"burst", Burst},
            {"quilt", Quilt}, {"mandala", Mandala}, {"portrait", Portrait}};
}

} // namespace Content
