/*
 * Compares what the game draws with what the palette and the picture say should be there. A test
 * starts a game, aims the camera and takes a Shot, which holds the window's pixels and the place
 * of the cells in them. Points inside a cell are then read as brightness, to compare shapes, or
 * averaged into a colour. A Shot's corner and cell side are fixed when it is taken, so a new one
 * is needed after each change of view. The later tests read single pixels, count frames and
 * compare whole windows.
 */
#include "Engine/Qt/Host.h"
#include "Engine/Screen.h"
#include "Engine/Widgets/Image.h"
#include "PixelArtCore/Scripts/Common/Luma.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Support/ColouringTest.h"

#include <QQuickWindow>

using namespace Engine;

namespace {

// The largest difference among the three channels, with alpha left out: (10, 20, 30) against (12,
// 50, 31) gives 30.
int Distance(Color32 a, Color32 b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

float Brightness(Color32 color) {
    return PixelArtCore::Common::Luma(Color::From(color));
}

class FieldPixels : public Support::ColouringTest {
protected:
    static constexpr int kSamples = 12;

    /// The 36 colours in a block of 6 x 6 cells at the field's centre, amid cells of colour 0.
    static int Sampler(int x, int y) { return x >= 67 && x < 73 && y >= 67 && y < 73 ? x - 67 + (y - 67) * 6 : 0; }
    // The inverse of Sampler inside the block: colour 8 gives {69, 68}, where Sampler returns 2 +
    // 1 * 6 = 8.
    static Vector2Int CellOf(int colorId) { return {67 + colorId % 6, 67 + colorId / 6}; }

    /// The window's pixels, and where the cells lie in them.
    struct Shot {
        /// A point of the cell, from (0, 0) at its lower-left corner to (1, 1).
        Color32 At(Vector2Int cell, Vector2 place) const {
            const Vector2 pixel =
                Corner + (Vector2{static_cast<float>(cell.X), static_cast<float>(cell.Y)} + place) * CellSide;
            return Window->GetPixel(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
        }

        std::shared_ptr<Texture> Window;
        Vector2 Corner;
        float CellSide;
    };

    Shot Shoot() {
        const auto window = Grab();
        // The grabbed image may differ in size from the screen, so camera points are scaled before
        // they serve as pixel positions.
        const float scale = static_cast<float>(window->GetHeight()) / Screen::Size().Y;
        const Vector2 corner = Player->Camera().WorldToScreenPoint({-2, -2}) * scale;
        // The field spans -2 to 2 in world units and the games shot here are 140 cells wide, so
        // the quotient is the side of one cell in pixels. A game of another width would need
        // another divisor.
        return {window, corner, (Player->Camera().WorldToScreenPoint({2, 2}).X * scale - corner.X) / 140};
    }

    /// Samples the inside of a square, clear of the grid lines.
    static std::vector<float> Inside(const std::function<float(Vector2)>& read) {
        std::vector<float> samples;
        // The places and their order are the same on each call, so samples with the same index can
        // be compared between two reads.
        for (float y = 0.1f; y < 0.9f; y += 0.025f) {
            for (float x = 0.1f; x < 0.9f; x += 0.025f) {
                samples.push_back(read({x, y}));
            }
        }
        return samples;
    }

    static Color32 MeanOf(const Shot& shot, Vector2Int cell) {
        Color sum{0, 0, 0, 0};
        for (int sample = 0; sample < kSamples * kSamples; ++sample) {
            const int column = sample % kSamples;
            const int row = sample / kSamples;
            // Points sit in the middle of a 12 x 12 raster, from 1/24 to 23/24 of the cell, so the
            // mean also takes in places that Inside leaves out.
            const Vector2 place{column + 0.5f, row + 0.5f};
            sum = sum + Color::From(shot.At(cell, place * (1.f / kSamples)));
        }
        return (sum * (1.f / (kSamples * kSamples))).ToColor32();
    }
};

TEST_F(FieldPixels, EachCellShowsTheNumberOfItsPaletteButton) {
    Start(MakeGame(140, Sampler));
    LookAt({0, 0}, 0.28f);
    const Shot shot = Shoot();

    std::vector<std::vector<float>> numbers;
    for (int colorId = 0; colorId < 36; ++colorId) {
        const Sprite sprite = Image(Player->ColorButton(colorId).GetChildren().back()).GetSprite();
        const RectInt region = sprite.GetRegion();
        numbers.push_back(Inside([&](Vector2 place) {
            // The width scales both axes, so the region has to be square.
            const Vector2 texel = place * static_cast<float>(region.Width);
            return sprite.GetTexture()
                       ->GetPixel(region.X + static_cast<int>(texel.X), region.Y + static_cast<int>(texel.Y))
                       .A /
                   255.f;
        }));
    }
    for (int colorId = 0; colorId < 36; ++colorId) {
        const auto seen = Inside([&](Vector2 place) { return Brightness(shot.At(CellOf(colorId), place)); });
        const auto [ink, paper] = std::ranges::minmax(seen);
        const auto best = std::ranges::min_element(numbers, {}, [&](const std::vector<float>& number) {
            float error = 0;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                // Brightness becomes ink coverage, to match the alpha of the button's sprite: the
                // brightest sample turns into 0 and the darkest into 1. With paper 0.9 and ink
                // 0.1, a sample of 0.5 gives 0.5.
                error += std::abs(number[i] - (paper - seen[i]) / (paper - ink));
            }
            return error;
        });
        // The list was filled in order of colour, so the position of the closest match is the
        // colour whose number the cell shows.
        EXPECT_EQ(best - numbers.begin(), colorId);
    }
}

TEST_F(FieldPixels, OnlyTheCurrentColourIsMarked) {
    Start(MakeGame(140, Sampler));
    LookAt({0, 0}, 0.28f);
    for (const int current : {0, 5, 8, 29, 30, 31, 32, 33, 34, 35}) {
        Controller->SetCurrentColor(current);
        const Shot shot = Shoot();
        for (int colorId = 0; colorId < 36; ++colorId) {
            const bool marked = Brightness(shot.At(CellOf(colorId), {0.5f, 0.12f})) < 0.85f;
            EXPECT_EQ(marked, colorId == current) << colorId << " while " << current << " is current";
        }
    }
}

TEST_F(FieldPixels, PaintedCellsKeepTheirColourInNineDifferentStyles) {
    Start(MakeGame(140, Sampler));
    Tap("bomb");
    // The block reaches at most three cells from {70, 70} on either axis, so one bomb covers its
    // 36 colours.
    Player->TapCell({70, 70});
    LookAt({0, 0}, 0.28f);

    std::vector<std::vector<float>> looks;
    for (int styleId = 0; styleId < 9; ++styleId) {
        UseStyle(styleId);
        const Shot shot = Shoot();
        for (int colorId = 0; colorId < 36; ++colorId) {
            // The palette's colours are 65 apart.
            EXPECT_LE(Distance(MeanOf(shot, CellOf(colorId)), ColorOf(colorId)), 32) << styleId << ' ' << colorId;
        }
        const auto look = Inside([&](Vector2 place) { return Brightness(shot.At(CellOf(21), place)); });
        // Looks are compared exactly, so a single differing sample is enough to make a style
        // distinct.
        EXPECT_EQ(std::ranges::count(looks, look), 0);
        looks.push_back(look);
    }
}

TEST_F(FieldPixels, FromAfarThePictureIsPaleAndUprightWithItsPaintedCellsInFullColour) {
    // Dark in the upper-left quarter alone.
    const auto quarters = [](int x, int y) { return x < 70 && y >= 70 ? 0 : 63; };
    Start(MakeGame(140, quarters));
    const float dark = Brightness(PixelAt(Player->PointOf({35, 105})));
    EXPECT_GT(dark, 0.5f);
    for (const Vector2Int light : {Vector2Int{35, 35}, {105, 35}, {105, 105}}) {
        // A turned or mirrored picture would put the dark quarter at one of these three centres.
        EXPECT_GT(Brightness(PixelAt(Player->PointOf(light))), dark + 0.2f);
    }

    Player->FinishColor(0);
    LookAt({0, -1}, 5);
    EXPECT_EQ(PixelAt(Player->PointOf({35, 105})), ColorOf(0));
    EXPECT_GT(Brightness(PixelAt(Player->PointOf({35, 35}))), 0.9f);

    // The thumbnail has the painted quarter in the same place.
    const Image thumbnail(
        Instantiate(R"(Picture { width: 160; height: 160; y: 200; Attach { type: "TextureCach" } })"));
    const auto thumbnails = thumbnail.GetComponent<PixelArtCore::Common::TextureCach>();
    thumbnail.SetSprite(thumbnails->GetProgress(Game.TargetMeta, Game.TargetData, Game.TargetProgressData));
    Step(3);
    // In a thumbnail 160 wide, the centre of a quarter lies 40 from the middle on both axes.
    EXPECT_EQ(PixelAt(CenterOf(thumbnail) + Vector2{-40, 40}), ColorOf(0));
    EXPECT_NE(PixelAt(CenterOf(thumbnail) + Vector2{-40, -40}), ColorOf(0));
}

TEST_F(FieldPixels, AnUntouchedFieldIsNotDrawnAgain) {
    Start(MakeGame(140, Sampler));
    Player->TapCell({20, 20});
    Wait(0.5);
    DrawInterval = 1;
    int frames = 0;
    // Declared after the counter, so it is destroyed first and the connection ends before the
    // counter does.
    const QObject listener;
    QObject::connect(&Host::Current().Window(), &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
    Step(5);
    // Shows that frames are being counted, without which the 0 below would prove nothing, and
    // resets the counter.
    EXPECT_GT(std::exchange(frames, 0), 0);
    Wait(1);
    EXPECT_EQ(frames, 0);
}

TEST_F(FieldPixels, AMysteryGivesNothingOfItsPictureAway) {
    std::vector<std::vector<Color32>> views;
    for (const int patternId : {30000, 30079}) {
        // Both pictures give half their cells to colour 0 and half to colour 3, split left and
        // right or lower and upper. The colours and their counts agree, so it is the layout that
        // could tell the windows apart.
        Start(MakeGame(140, [&](int x, int y) { return (patternId == 30000 ? x : y) / 70 * 3; }, patternId));
        EXPECT_EQ(Find("preview").GetScale(), 3);
        views.push_back(Grab()->GetPixels());
    }
    EXPECT_TRUE(views[0] == views[1]);
}

} // namespace
