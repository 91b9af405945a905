/*
 * Paints indoor scenes, each with a wall, something to look at on it and a surface in front for
 * the subject. Planks, Window and Lamp are shared pieces that draw straight onto the canvas. Order
 * matters throughout: floors and sills go on late to cut off what hangs or stands behind them, and
 * the Stage returned at the end has to match the height of the surface just painted.
 */
#include "Content/Backdrops/Backdrops.h"
#include "Content/Backdrops/Fabrics.h"
#include "Content/Backdrops/Motifs.h"

#include <cmath>

namespace Content {
namespace {

void Planks(Canvas& c, int top) {
    c.Band("wood", top);
    c.Where("bark", [&](int x, int y) {
        const int board = (y - top) / 9;
        // The test against top comes first because rows above it give negative remainders that can
        // also be 0. Each board moves its joints 19 cells to the left: they fall at 0, 46 and 92
        // on the first board and at 27, 73 and 119 on the second.
        return y >= top && ((y - top) % 9 == 0 || (x + board * 19) % 46 == 0);
    });
}

void Window(Canvas& c, int x, int y, int width, int height) {
    c.Rect("light", x, y, width, height);
    c.Rect("pane", x + 3, y + 3, width - 6, height - 6);
    c.Disc("gold", x + width / 4.0 + 2, y + 12, 5);
    // The hill is held inside the frame at the sides and the bottom; at the top its own wavy edge
    // is the limit. It has to come before the glazing bars.
    c.Where("leaf", [&](int atX, int atY) {
        return atX >= x + 3 && atX < x + width - 3 && atY < y + height - 3 &&
               atY > y + height * 0.72 + 3 * std::sin(atX / 8.0);
    });
    c.Rect("light", x + width / 2 - 1, y, 2, height);
    c.Rect("light", x, y + height / 2 - 1, width, 2);
    // One outline serves both curtains: way mirrors it, so each starts at its outer edge, narrows
    // to 5 cells at the tie and widens to 8 at the hem.
    for (const auto& [edge, way] : {std::pair{x - 3.0, 1}, {x + width + 3.0, -1}}) {
        const double tie = y + height * 0.6;
        const double hem = y + height + 2;
        c.Polygon("accent", {{edge, y - 2.0},
                             {edge + way * width * 0.3, y - 2.0},
                             {edge + way * 5, tie},
                             {edge + way * 8, hem},
                             {edge, hem}});
    }
    c.Rect("bark", x - 5, y - 3, width + 10, 2);
}

void Lamp(Canvas& c, double x, double rim) {
    c.Line("bark", {x, 0}, {x, rim}, 2);
    c.Disc("gold", x, rim + 1, 5);
    // Covers the upper part of the bulb, leaving only the glow below the rim. The shade is 11
    // high, so a rim above that height would push it off the canvas.
    c.Polygon("accent", {{x - 4, rim - 11}, {x + 4, rim - 11}, {x + 12, rim}, {x - 12, rim}});
    c.Line("light", {x - 12, rim}, {x + 12, rim}, 2);
}

Stage Table(Canvas& c) {
    Wallpaper(c);
    if (c.Toss()) {
        Bunting(c, 2);
    } else {
        for (const int x : {18, 70, 122}) {
            Lamp(c, x, x == kMiddle ? 14 : c.Random(24, 36));
        }
    }
    Gingham(c, 98, 7);
    c.Oval("deep", kMiddle, 120, 53, 14);
    c.Oval("light", kMiddle, 118, 53, 14);
    c.Oval("gold", kMiddle, 118, 48, 11.5);
    c.Oval("light", kMiddle, 118, 46, 10);
    return {.SubjectSize = 92, .Shadow = "shade"};
}

// A counter under a striped awning.
Stage Stall(Canvas& c) {
    Wallpaper(c);
    for (int i = 0; i < 10; ++i) {
        const Role stripe = i % 2 ? "light" : "accent";
        // Sits 3 lower than the scallop drawn over it, so a dark edge is left under the awning.
        c.Disc("deep", i * 14 + 7, 17, 7);
        c.Rect(stripe, i * 14, 0, 14, 14);
        c.Disc(stripe, i * 14 + 7, 14, 7);
    }
    c.Rect("bark", 2, 22, 3, 90);
    c.Rect("bark", 135, 22, 3, 90);
    Planks(c, 108);
    for (int i = 0; i < 28; ++i) {
        // A circle of radius 1 about the origin gives plain directions; scaling them by 45 and 9
        // squashes the ring into the same oval as the doily, whose lace edge these lobes become.
        const QPointF rim = Around({0, 0}, i / 28.0, 1);
        c.Oval("light", kMiddle + rim.x() * 45, 122 + rim.y() * 9, 5, 3);
    }
    c.Oval("light", kMiddle, 122, 45, 9);
    return {.Ground = 126, .SubjectSize = 92, .Shadow = "shade"};
}

Stage Kitchen(Canvas& c) {
    c.Fill("wall");
    c.Where("print", [](int x, int y) { return (x / 14 + y / 14) % 2 == 0; });
    c.Where("light", [](int x, int y) { return x % 14 == 0 || y % 14 == 0; });
    const Role jars[] = {"accent", "gold", "deep", "leaf"};
    for (int x = 5, i = c.Random(0, 3); x < kSide - 10; x += 17, ++i) {
        const int height = c.Random(10, 16);
        c.Rect(jars[i % 4], x, 21 - height, 11, height);
        c.Rect("bark", x + 1, 19 - height, 9, 2);
        // The shortest jar is 10 high and starts at row 11, so a label on rows 14 to 17 fits every
        // jar.
        c.Rect("light", x + 3, 14, 5, 4);
    }
    c.Band("wood", 21, 3);
    c.Band("bark", 24, 1);
    c.Band("trim", 104);
    c.Band("deep", 104, 2);
    c.Line("bark", {30, 124}, {110, 124}, 22);
    c.Line("wood", {30, 121}, {110, 121}, 22);
    return {.Ground = 126, .SubjectSize = 92, .Shadow = "bark"};
}

Stage Parlour(Canvas& c) {
    Wallpaper(c);
    const bool isWindowLeft = c.Toss();
    Window(c, isWindowLeft ? 8 : 92, 12, 40, 48);
    const int frameX = isWindowLeft ? 110 : 8;
    c.Rect("bark", frameX, 14, 22, 26);
    c.Rect("light", frameX + 2, 16, 18, 22);
    Flower(c, "accent", "gold", QPointF(frameX + 11, 27), 7);
    c.Band("trim", 82);
    c.Where("light", [](int x, int y) { return y >= 80 && (y < 83 || x % 14 == 0); });
    // Goes on after the panelling, whose upright lines run down to the bottom of the canvas.
    Planks(c, 104);
    double radius = 58;
    for (const Role ring : {"deep", "light", "accent", "trim"}) {
        c.Oval(ring, kMiddle, 122, radius, radius / 4);
        radius -= 5;
    }
    return {.Ground = 126, .SubjectSize = 92, .Shadow = "deep"};
}

Stage Sill(Canvas& c) {
    Wallpaper(c);
    Window(c, 14, 10, 112, 100);
    // Painted after the window because the curtains hang 2 cells below its frame and must end
    // behind the sill.
    c.Band("wood", 110, 22);
    c.Band("bark", 132, 3);
    return {.SubjectSize = 92, .PropGround = 130, .Shadow = "bark"};
}

Stage Theatre(Canvas& c) {
    c.Fill("deep");
    Scatter(c, 18, 100, 18, [&](int x, int y) { Star(c, "gold", QPointF(x, y), 4); });
    c.Polygon("wall", {{54, 0}, {86, 0}, {124, 112}, {16, 112}});
    Planks(c, 108);
    c.Oval("light", kMiddle, 122, 54, 11);
    // Gives the distance from the nearer side as a share of the curtain's width in that row, so
    // below 1 is cloth. The width shrinks from 30 at the top to 8 at row 76, where the gold ties
    // go, then grows again towards the foot. From row 114 down the answer is 1, no curtain.
    const auto drape = [](int x, int y) {
        const double reach = y < 76 ? 30 - y * y / 260.0 : 8 + (y - 76) / 4.0;
        return y < 114 ? std::min(x, kSide - 1 - x) / reach : 1;
    };
    c.Where("accent", [&](int x, int y) { return drape(x, y) < 1; });
    // Darkens the last fifth of each third of the width, so the folds narrow with the cloth. In
    // the top row, 30 wide, that is columns 9, 19 and 29.
    c.Where("bark", [&](int x, int y) { return drape(x, y) < 1 && std::fmod(drape(x, y) * 3, 1) > 0.8; });
    for (int x = 14; x < kSide; x += 28) {
        c.Oval("gold", x, 2, 17, 13);
        c.Oval("accent", x, 0, 17, 12);
    }
    c.Rect("gold", 0, 74, 10, 4);
    c.Rect("gold", 130, 74, 10, 4);
    return {.Ground = 126, .Shadow = "shade"};
}

Stage Party(Canvas& c) {
    c.Fill("wall");
    c.Where("print", [](int x, int y) { return Sector({kMiddle, 110}, x, y, 32) % 2 == 0; });
    const Role confetti[] = {"accent", "gold", "deep", "light"};
    Scatter(c, 20, 104, 15, [&](int x, int y) { c.Disc(confetti[c.Random(0, 3)], x, y, 2); });
    Bunting(c, 2);
    for (const int x : {12, 128}) {
        const int y = c.Random(40, 66);
        c.Rect("bark", x, y, 1, 110 - y);
        c.Oval(x < kMiddle ? "accent" : "gold", x, y, 9, 11);
        c.Oval("light", x - 3, y - 4, 2, 3);
    }
    c.Band("deep", 110);
    c.Band("trim", 110, 19);
    // Scallops of radius 7 set 14 apart meet edge to edge and round off the cloth that ends at row
    // 129.
    for (int x = 7; x < kSide; x += 14) {
        c.Disc("trim", x, 129, 7);
    }
    return {.SubjectSize = 92, .Shadow = "deep"};
}

// Paper screens, lanterns and a mat.
Stage Teahouse(Canvas& c) {
    c.Fill("wall");
    c.Disc("print", kMiddle, 58, 50);
    c.Where("wood", [](int x, int y) { return (x + 1) % 20 < 2 || (y + 1) % 26 < 2; });
    for (const int x : {15, 125}) {
        const int y = c.Random(18, 36);
        c.Rect("bark", x - 1, 0, 2, y);
        c.Rect("gold", x - 1, y, 2, 21);
        // Two cells taller at each end than the lantern drawn over it, which leaves a cap above
        // and below. It also hides the upper part of the tassel.
        c.Rect("bark", x - 5, y - 13, 10, 26);
        c.Oval("accent", x, y, 11, 11);
        c.Oval("gold", x, y, 6, 11);
        c.Oval("accent", x, y, 4.5, 11);
    }
    c.Band("trim", 102);
    c.Where("deep", [](int, int y) { return y >= 102 && y % 5 == 2; });
    c.Polygon("bark", {{26, 110}, {114, 110}, {124, 133}, {16, 133}});
    c.Polygon("wood", {{28, 111}, {112, 111}, {120, 130}, {20, 130}});
    return {.Ground = 125, .SubjectSize = 90, .Shadow = "bark"};
}

} // namespace

Backdrops RoomBackdrops() {
    return {{"table", Table}, {"stall", Stall},     {"kitchen", Kitchen}, {"parlour", Parlour},
            {"sill", Sill},   {"theatre", Theatre}, {"party", Party},     {"teahouse", Teahouse}};
}

} // namespace Content
