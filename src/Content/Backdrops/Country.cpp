/*
 * Paints the country scenes from far to near: sky, distant shapes, then the ground and its
 * details, because later shapes cover earlier ones. Curves returned by Hills are used again to
 * stand trees and buildings on the slopes. A scene returns a Stage that names only what differs
 * from the defaults, and the table at the end makes the scenes available by name.
 */
#include "Content/Backdrops/Backdrops.h"
#include "Content/Backdrops/Motifs.h"

#include <cmath>

namespace Content {
namespace {

void House(Canvas& c, Role wall, int x, int foot, int width, int height) {
    const int top = foot - height;
    c.Rect(wall, x, top, width, height);
    // The roof overhangs by 2 cells on both sides and rises half the width, so a house 22 wide and
    // 14 high is 25 tall in all.
    c.Polygon("wood", {QPointF(x - 2, top), QPointF(x + width / 2.0, top - width / 2.0), QPointF(x + width + 2, top)});
    // Stops early enough to keep a window off the foot: with foot 91 and height 14 the rows start
    // at 81, and 91 is already too low.
    for (int y = top + 4; y < foot - 7; y += 10) {
        // The start centres the panes, 4 wide at steps of 7. A width of 23 puts them at 3, 10 and
        // 17, leaving 3 cells on the left and 2 on the right.
        for (int at = x + (width % 7 + 3) / 2 + 1; at < x + width - 5; at += 7) {
            c.Rect(IsNight(c) ? "sun" : "water", at, y, 4, 6);
        }
    }
}

void Windmill(Canvas& c, double x, double foot) {
    const QPointF hub(x, foot - 26);
    c.Polygon("accent", {{x - 7, foot}, {x - 4, foot - 26}, {x, foot - 31}, {x + 4, foot - 26}, {x + 7, foot}});
    for (int sail = 0; sail < 4; ++sail) {
        // The extra 0.1 of a turn tilts the sails, so that they do not form an upright cross.
        const double turn = sail / 4.0 + 0.1;
        c.Polygon("cloud", {hub, Around(hub, turn, 17), Around(hub, turn + 0.07, 17)});
        c.Line("wood", hub, Around(hub, turn, 17), 1.5);
    }
}

Stage Meadow(Canvas& c) {
    Sky(c, 90);
    // By day one roll in four gives a rainbow; at night the roll itself is skipped.
    if (!IsNight(c) && c.Random(0, 3) == 0) {
        Rainbow(c, {kMiddle, 100}, 74);
    }
    Hills(c, "far", 82, 6);
    const Curve hill = Hills(c, "hill", 95, 5, 150);
    for (const int x : {10, 26, 127}) {
        // y grows downward, so adding 3 sinks the trunk into the slope and leaves no gap under it.
        RoundTree(c, x, hill(x) + 3, c.Random(18, 30));
    }
    Hills(c, "ground", 108, 3, 170);
    Tufts(c, 116);
    Blooms(c, 113);
    return {.Shadow = "shade"};
}

Stage Farm(Canvas& c) {
    Sky(c, 85);
    Hills(c, "far", 76, 4);
    const Curve field = Hills(c, "hill", 86, 3, 190);
    // Paints every other sector round a point above the field, which makes furrows that fan out
    // towards the viewer. The number of sectors must be even for the stripes to alternate all the
    // way round.
    c.Where("sun", [&](int x, int y) { return y > field(x) + 1 && Sector({kMiddle, 55}, x, y, 56) % 2 == 0; });
    const int millX = c.Toss() ? 17 : 123;
    Windmill(c, millX, field(millX) + 3);
    // Mirrors the mill: with the mill at 17 the house starts at 112 and is centred on 123.
    House(c, "accent", kSide - millX - 11, 91, 22, 14);
    Hills(c, "ground", 106, 1);
    c.Band("wood", 99, 2);
    c.Band("wood", 105, 2);
    for (int x = 4; x < kSide; x += 16) {
        c.Rect("wood", x, 95, 3, 16);
    }
    Tufts(c, 117);
    return {.Shadow = "shade"};
}

Stage Garden(Canvas& c) {
    Sky(c, 90);
    Bushes(c, "hill", 78, 12);
    Bushes(c, "leaf", 92, 9);
    Fence(c, "cloud", 110, 28);
    for (const int x : {6, 17, 123, 134}) {
        const int top = c.Random(62, 88);
        // The height is chosen so that the stem ends at row 112 whatever the roll; the bushes
        // painted later hide its foot.
        c.Rect("shade", x - 1, top, 2, 112 - top);
        Leaf(c, "shade", QPointF(x, top + 18), QPointF(x + 8, top + 10), 4);
        Flower(c, "accent", "sun", QPointF(x, top), 6);
    }
    Bushes(c, "ground", 111, 5);
    Blooms(c, 114);
    return {.Ground = 126, .Shadow = "shade"};
}

Stage Forest(Canvas& c) {
    SkyBands(c, 95);
    for (int x = c.Random(0, 9); x < kSide; x += 19) {
        Pine(c, "far", x, 100, c.Random(50, 78));
    }
    Bushes(c, "hill", 98, 9);
    Hills(c, "ground", 108, 2);
    for (const int side : {-1, 1}) {
        // Keeps the trunks at the sides, at 6 to 12 and 128 to 134, which leaves the middle free.
        // Their branches point inwards.
        const double x = kMiddle + side * c.Random(58, 64);
        c.Polygon("wood", {{x - 4, 0}, {x + 4, 0}, {x + 5, 106}, {x + 9, 114}, {x - 9, 114}, {x - 5, 106}});
        c.Line("wood", {x, 48.0 + side * 8}, {x - side * 22, 14}, 4);
    }
    for (int x = 0; x <= kSide; x += 14) {
        // The canopy follows a parabola, from -2 in the middle to about 20 at the edges, so it
        // hangs lower at the sides.
        c.Disc("leaf", x, std::pow((x - kMiddle) / 15.0, 2) - 2, c.Random(11, 15));
    }
    Scatter(c, 2, 22, 11, [&](int x, int y) {
        // Drops the leaves that would float below the canopy, whose curve this repeats 7 cells
        // lower.
        if (y < std::pow((x - kMiddle) / 15.0, 2) + 5) {
            Leaf(c, "ground", QPointF(x, y), QPointF(x + 5, y + 4), 3.5);
        }
    });
    if (IsNight(c)) {
        Scatter(c, 36, 100, 22, [&](int x, int y) { Sparkle(c, "sun", x, y, 1); });
    }
    Tufts(c, 118);
    return {.Ground = 126, .Shadow = "shade"};
}

// A view from among the grass stems, for the smallest subjects.
Stage Grass(Canvas& c) {
    SkyBands(c, 100);
    // Tall blades come first and shorter ones cover them. They are rooted 15 cells below the
    // picture, which hides their pointed lower ends.
    for (const auto& [role, tallest] : {std::pair{"hill", 105}, {"ground", 70}}) {
        for (int x = -5; x < kSide + 5; x += 9) {
            const int lean = c.Random(-14, 14);
            const int height = c.Random(tallest / 2, tallest);
            Leaf(c, role, QPointF(x, kSide + 15), QPointF(x + lean, kSide - height), 10);
        }
    }
    for (const int x : {12, 128}) {
        const QPointF head(x, c.Random(16, 56));
        c.Line("shade", QPointF(x < kMiddle ? 5 : 135, kSide), head, 2.5);
        Flower(c, c.Toss() ? "accent" : "cloud", "sun", head, 14);
    }
    Leaf(c, "shade", {2, 128}, {138, 114}, 36);
    // Narrower than the leaf beneath and 2 cells higher, so a dark rim stays visible, mostly along
    // the lower edge.
    Leaf(c, "ground", {2, 126}, {138, 112}, 31);
    c.Line("shade", {0, 127}, {128, 114}, 2);
    for (int x = 22; x < 110; x += 17) {
        // Follows the midrib above, which rises 13 cells over 128, or about 0.1 a cell.
        const QPointF fork(x, 127 - x * 0.1);
        c.Line("shade", fork, fork + QPointF(11, 7), 1.3);
        c.Line("shade", fork, fork + QPointF(9, -9), 1.3);
    }
    return {.SubjectSize = 90};
}

void Skyline(Canvas& c, int foot) {
    Sky(c, 85);
    for (int x = -4; x < kSide; x += 13) {
        c.Rect("far", x, c.Random(48, 76), 12, kSide);
    }
    const Role walls[] = {"cloud", "accent", "sand"};
    // Both rolls are separate initialisers, so their order is fixed. The second one picks the wall
    // colour to start with.
    for (int x = -c.Random(0, 9), i = c.Random(0, 2); x < kSide; x += 25, ++i) {
        House(c, walls[i % 3], x, foot, 23, c.Random(24, 42));
    }
}

Stage Street(Canvas& c) {
    // Two rolls in three give a town; the third gives mountains and trees.
    if (c.Random(0, 2) > 0) {
        Skyline(c, 104);
    } else {
        Sky(c, 90);
        Peaks(c, 98, 48);
        Bushes(c, "hill", 96, 8);
        RoundTree(c, 12, 104, 42);
        RoundTree(c, 128, 104, 34);
    }
    // The bands overlap on purpose: the later ones leave rows 103 to 107 of this one showing.
    c.Band("ground", 103);
    c.Band("cloud", 108, 2);
    c.Band("stone", 110);
    for (int x = c.Random(-9, 0); x < kSide; x += 24) {
        c.Rect("cloud", x, 130, 13, 3);
    }
    return {.Ground = 126};
}

Stage Park(Canvas& c) {
    Skyline(c, 102);
    Bushes(c, "leaf", 102, 6);
    Hills(c, "ground", 108, 1);
    c.Polygon("sand", {{58, 112}, {82, 112}, {104, 140}, {36, 140}});
    Blooms(c, 113);
    return {.Ground = 122, .SubjectSize = 100, .Shadow = "shade"};
}

Stage Railway(Canvas& c) {
    Sky(c, 90);
    Peaks(c, 100, 56);
    Bushes(c, "hill", 100, 8);
    c.Band("sand", 112, 28);
    for (int x = 0; x <= kSide; x += 28) {
        c.Disc("stone", x, 133, 11);
        // Smaller than the stone disc and one cell lower, so a ring of stone remains as an arch.
        c.Disc("water", x, 134, 9);
    }
    c.Band("stone", 116, 2);
    c.Band("wood", 110, 2);
    // Sleepers 4 cells wide at steps of 7, in the three rows under the rail.
    c.Where("wood", [](int x, int y) { return y >= 112 && y < 115 && x % 7 < 4; });
    return {.Ground = 111, .SubjectSize = 90};
}

} // namespace

Backdrops CountryBackdrops() {
    return {{"meadow", Meadow}, {"farm", Farm},     {"garden", Garden}, {"forest", Forest},
            {"grass", Grass},   {"street", Street}, {"park", Park},     {"railway", Railway}};
}

} // namespace Content
