/*
 * Paints scenes in, on and beside water. Ripples, Seaweed, Coral and Lighthouse are the pieces
 * made for them; the rest comes from the shared motifs. Sand, water and banks are laid after the
 * things rooted in them, so that stems and rocks don't end in plain sight.
 */
#include "Content/Backdrops/Backdrops.h"
#include "Content/Backdrops/Motifs.h"

#include <cmath>

namespace Content {
namespace {

void Ripples(Canvas& c, int top, int bottom) {
    Scatter(c, top, bottom, 15, [&](int x, int y) { c.Rect("cloud", x, y, c.Random(4, 9), 1); });
}

void Seaweed(Canvas& c, Role role, int x, int height) {
    c.Where(role, [&](int atX, int y) {
        // How far up the plant a row lies, from 0 at the root in row 128 to 1 at the tip. The
        // blade tapers with it, and x shifts the sway so that neighbours don't bend alike.
        const double grown = (128.0 - y) / height;
        return grown >= 0 && grown < 1 && std::abs(atX - x - 2.5 * std::sin(y / 5.0 + x)) < 3.2 - 2.4 * grown;
    });
}

// Draws one branch, then forks from its tip to both sides. Both forks are shorter than their
// parent, so the recursion ends once a length is 7 or less: from 17, the longest line goes 12.9,
// 9.8, 7.5 and 5.7. A turn of 0 grows straight up.
void Coral(Canvas& c, QPointF root, double turn, double length) {
    const QPointF tip = Around(root, turn, length);
    c.Line("accent", root, tip, length > 9 ? 4 : 3);
    if (length > 7) {
        Coral(c, tip, turn - 0.09, length * 0.72);
        Coral(c, tip, turn + 0.08, length * 0.76);
    }
}

Stage Reef(Canvas& c) {
    c.Fill("sky");
    Hills(c, "haze", 30, 3, 50);
    Hills(c, "glow", 66, 4, 70);
    const QPointF light(c.Random(20, 120), -50);
    c.Where("sky", [&](int x, int y) { return y < 52 && Sector(light, x, y, 60) % 4 == 0; });
    Bushes(c, "far", 106, 12);
    Scatter(c, 44, 96, 30, [&](int x, int y) {
        c.Oval("far", x, y, 4, 2);
        c.Polygon("far", {QPointF(x + 2, y), QPointF(x + 7, y - 3), QPointF(x + 7, y + 3)});
    });
    const int side = c.Toss() ? -1 : 1;
    for (const int away : {48, 57, 65}) {
        Seaweed(c, away == 57 ? "hill" : "leaf", kMiddle + side * away, c.Random(40, 76));
    }
    // Grows on the side opposite the seaweed, leaving the middle free. The sand that follows
    // buries both roots.
    Coral(c, QPointF(kMiddle - side * 55, 120), 0, 17);
    Hills(c, "sand", 121, 3);
    Scatter(c, 127, kSide, 13, [&](int x, int y) { c.Oval("dune", x, y, 3, 1.5); });
    Scatter(c, 4, 70, 26, [&](int x, int y) {
        const int radius = c.Random(2, 4);
        c.Disc("cloud", x, y, radius);
        // One cell smaller, which leaves a thin ring as the bubble.
        c.Disc("sky", x, y, radius - 1);
    });
    return {.Ground = 130, .SubjectSize = 92, .AirFloor = 100, .Shadow = "dune"};
}

Stage Beach(Canvas& c) {
    Sky(c, 80);
    c.Oval("far", c.Random(20, 120), 80, 26, 8);
    c.Band("water", 79);
    Ripples(c, 82, 98);
    const Curve shore = Hills(c, "cloud", 101, 2.5, 46);
    // Both strips follow the curve that Hills returned, so the foam stays 3 cells wide and the wet
    // sand 4 along the whole shore.
    c.Below("dune", [&](int x) { return shore(x) + 3; });
    c.Below("sand", [&](int x) { return shore(x) + 7; });
    const int palmX = c.Toss() ? 6 : 134;
    Palm(c, palmX, 116, c.Random(56, 72));
    Scatter(c, 116, kSide, 14, [&](int x, int y) { c.Rect("dune", x, y, 3, 2); });
    return {.Ground = 126, .SubjectSize = 92, .Shadow = "dune"};
}

void Lighthouse(Canvas& c, int x) {
    c.Oval("stone", x, 86, 20, 9);
    for (int storey = 0; storey < 4; ++storey) {
        const int half = 5 - storey / 2;
        c.Rect(storey % 2 ? "cloud" : "accent", x - half, 73 - storey * 6, 2 * half, 6);
    }
    c.Rect("sun", x - 3, 50, 6, 5);
    c.Polygon("accent", {QPointF(x - 6, 50), QPointF(x, 44), QPointF(x + 6, 50)});
}

void NearWaves(Canvas& c) {
    Waves(c, "deep", "cloud", 111, 24);
    Waves(c, "water", "cloud", 126, 28);
}

Stage Sea(Canvas& c) {
    Sky(c, 86);
    Lighthouse(c, c.Toss() ? 13 : 127);
    c.Band("deep", 86);
    Waves(c, "water", "cloud", 96, 18);
    // NearWaves is handed over and not called here, so these waves are no part of what Sea paints
    // itself. Ground, at 120, lies between its two crests at 111 and 126.
    return {.Ground = 120, .Foreground = NearWaves};
}

Stage Pond(Canvas& c) {
    Sky(c, 80);
    Bushes(c, "far", 72, 12);
    Bushes(c, "hill", 84, 8);
    c.Band("ground", 88);
    c.Oval("water", kMiddle, 126, 100, 35);
    // The pond is wider than the canvas and curves down to about row 101 at the sides. Ripples
    // that start there stay off the bank.
    Ripples(c, 101, kSide);
    for (const int x : {4, 11, 18, 123, 130, 136}) {
        const QPointF head(x + (x % 3 - 1) * 2, c.Random(62, 84));
        c.Line("leaf", QPointF(x, 108), head, 1.6);
        Leaf(c, "leaf", QPointF(x, 110), QPointF(x + c.Random(-9, 9), 84), 3.5);
        c.Line("wood", head, head + QPointF(0, 7), 4);
    }
    for (const int x : {19, 121}) {
        c.Oval("ground", x, 133, 16, 5);
    }
    return {.Ground = 122, .SubjectSize = 90, .PropGround = 135, .Shadow = "deep"};
}

} // namespace

Backdrops WaterBackdrops() {
    return {{"reef", Reef}, {"beach", Beach}, {"sea", Sea}, {"pond", Pond}};
}

} // namespace Content
