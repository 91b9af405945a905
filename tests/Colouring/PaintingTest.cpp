/*
 * Plays patterns through the controller and the player's gestures, and checks what painting does
 * to progress, the chosen colour, boosters, effects, saves and the field's textures. A test builds
 * its game from a function that gives each cell a colour, or -1 for no cell. Painted cells are
 * counted against the cells that exist and the percentage is rounded down, so expected values
 * follow from the function's cell count. Progress() reads the game started last, so whatever a
 * test needs from an earlier one is copied before the next Start.
 */
#include "Engine/Tween.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "PixelArtCore/Scripts/Common/FieldGrid.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "PixelArtCore/Scripts/Controllers/CellSelection.h"
#include "Support/ColouringTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace PixelArtCore;
using testing::ElementsAre;

namespace {

/// Four upright bands of colour, with no cell in the lower-left corner.
int Bands(int x, int y) {
    // Whole-number division puts column 34 in band 0 and column 35 in band 1. A side of 140 gives
    // 19599 cells: 4899 of colour 0 and 4900 of each other colour.
    return x == 0 && y == 0 ? -1 : x / 35;
}

/// A wide pattern with only 200 cells: colour 0 on row 50 and colour 1 on row 51.
int TwoRows(int x, int y) {
    // The full 200 cells need a side of at least 100. One cell is then half a percent.
    return x < 100 && (y == 50 || y == 51) ? y - 50 : -1;
}

class Painting : public Support::ColouringTest {
protected:
    // Hands the controller one cell per call, from fromX up to but not including toX. No pointer
    // is involved, so the zoom does not have to allow touches.
    void PaintRow(int y, int fromX, int toX) {
        for (int x = fromX; x < toX; ++x) {
            Controller->DraggingPixels({WorldPointOf({x, y})});
        }
    }

    // An armed booster is recognised by the tint of its face, which is white when it is not armed.
    bool IsLit(const char* tool) const { return Find(tool).Get("face").As<Image>().GetColor() != Color::White(); }
};

TEST_F(Painting, APatternIsPaintedToTheEndWithEveryBoosterAndSurvivesReloads) {
    Start(MakeGame(140, Bands));
    const Camera camera = Player->Camera();

    // Zoomed out, a touch on the right colour does nothing. After a pinch it paints.
    TapAt(Player->PointOf({20, 70}));
    EXPECT_EQ(PaintedCount(), 0);
    Pinch(Player->PointOf({30, 70}), 40, 400);
    Wait(2);
    Player->TapCell({30, 70});
    EXPECT_EQ(Progress().Map(30, 70), 0);

    // A mouse stroke paints its own colour only, and never pans.
    Player->Reach({33, 100});
    const Vector3 before = camera.GetWorldPosition();
    MouseDown(Player->PointOf({33, 100}));
    // Columns 35 and 36 belong to band 1 and stay unpainted. Columns 33, 34 and 32, with the cell
    // tapped earlier, make the 4 expected below.
    for (int x : {34, 35, 36, 32}) {
        MouseMove(Player->PointOf({x, 100}));
    }
    MouseUp();
    Wait(0.5);
    EXPECT_EQ(PaintedCount(), 4);
    EXPECT_EQ(Progress().Map(32, 100), 0);
    EXPECT_EQ(camera.GetWorldPosition(), before);

    // The bomb paints every colour around it, and is spent.
    Tap("bomb");
    // Column 70 is the first of band 2, so the bomb reaches into two bands, neither of them in the
    // current colour.
    Player->TapCell({70, 30});
    EXPECT_EQ(PaintedCount(), 4 + 349);
    EXPECT_EQ(Progress().Map(60, 30), 1);
    EXPECT_EQ(Progress().Map(80, 30), 2);
    EXPECT_FALSE(IsLit("bomb"));

    Player->FinishColor(1);
    EXPECT_TRUE(Player->UnpaintedCells(1).empty());

    Await(Common::FileUtil::WriteAsync(Progress(), "Patterns/1", "Progress"));
    // A copy, because the Start below replaces the progress that Progress() reads.
    const Data::ProgressData saved = Progress();
    GameData reloaded = Game;
    reloaded.TargetProgressData = Await(Common::FileUtil::LoadDataAsync<Data::ProgressData>("Patterns/1", "Progress"));
    Start(reloaded);
    EXPECT_EQ(Progress(), saved);
    // The 4900 cells of colour 1, the 4 painted before and the bomb's cells in band 2 come to just
    // under 26 percent, which is rounded down.
    EXPECT_EQ(Progress().Percents, 25);
    EXPECT_FALSE(Player->ColorButton(1).IsActive());

    // The hint brings the camera near enough to paint the cell it found.
    Player->ChooseColor(0);
    Tap("hint");
    Wait(0.5);
    const Common::FieldGrid grid{140, 140};
    const Vector3 target = Player->Camera().GetWorldPosition();
    // The camera stops on the cell's lower-left corner, where rounding could pick a neighbour. A
    // cell is 4 / 140, or about 0.029, wide, so a shift of 0.01 lands inside it.
    const Vector2Int hinted = grid.CellAt({target.X + 0.01f, target.Y + 0.01f});
    EXPECT_EQ(Game.TargetData->GetPixel(hinted.X, hinted.Y), 0);
    EXPECT_EQ(Progress().Map(hinted.X, hinted.Y), -1);
    Player->TapCell(hinted);
    EXPECT_EQ(Progress().Map(hinted.X, hinted.Y), 0);
    // An unmoved camera shows that the hint had already come close enough for the tap.
    EXPECT_EQ(Player->Camera().GetWorldPosition(), target);

    // Three more bombs in colour 2 pass 80 %, and the video paints the rest.
    Player->FinishColor(0);
    Player->FinishColor(3);
    // Colours 0, 1 and 3 make 14699 of 19599 cells, or 75 percent. These bombs are 25 rows apart
    // and do not overlap. With the first bomb's cells in band 2 they bring the total to about 81
    // percent, while two of them would stop at 79.
    for (const int y : {60, 85, 110}) {
        Tap("bomb");
        Player->TapCell({90, y});
    }
    EXPECT_GE(Progress().Percents, 80);
    EXPECT_EQ(Completions, 0);
    Tap("finish");
    Services->GrantReward();
    EXPECT_EQ(Progress().Pixels, Game.TargetData->Pixels);
    EXPECT_EQ(Reports.back(), 100);
    EXPECT_EQ(Completions, 1);

    // Using a booster on a finished pattern must not complete it a second time.
    Tap("bomb");
    Player->TapCell({70, 70});
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(CountLogged("Game Completed"), 1);

    Await(Common::FileUtil::WriteAsync(Progress(), "Patterns/1", "Progress"));
    const Data::ProgressData finished = Progress();
    reloaded.TargetProgressData = Await(Common::FileUtil::LoadDataAsync<Data::ProgressData>("Patterns/1", "Progress"));
    Start(reloaded);
    EXPECT_EQ(Progress(), finished);
    EXPECT_EQ(Slider(Find("progress")).GetValue(), 100);
    for (int colorId = 0; colorId < 4; ++colorId) {
        EXPECT_FALSE(Player->ColorButton(colorId).IsActive()) << colorId;
    }
}

TEST_F(Painting, AFinishedColourPassesOnUpwardThenDownward) {
    Start(MakeGame(4, [](int x, int y) { return y == 0 ? x : -1; }));
    // Each colour has a single cell, so one stroke finishes it. Colour 2 passes on to 3. Nothing
    // lies above 3 and 2 is done, so the choice falls to 1, and from there to 0.
    for (const auto [painted, next] : {std::pair{2, 3}, {3, 1}, {1, 0}}) {
        Player->PaintCell({painted, 0});
        Wait(0.3);
        EXPECT_EQ(Controller->GetCurrentColor(), next);
        EXPECT_FALSE(Player->ColorButton(painted).IsActive());
        EXPECT_FLOAT_EQ(Player->ColorButton(next).GetScale(), 1.15f);
    }
}

TEST_F(Painting, ThePaletteStopsAtTheLastNumberAndScrollsToTheCurrentColour) {
    // Gives colours 0 to 39, more than the palette has buttons for. Cell {0, 5} has colour 35, the
    // last with a button, and {1, 5} has colour 36.
    Start(MakeGame(7, [](int x, int y) { return std::min(x + y * 7, 39); }));
    EXPECT_EQ(FindAll("color").size(), 36u);

    Player->PaintCell({0, 5});
    EXPECT_EQ(Progress().Map(0, 5), 35);
    EXPECT_EQ(Controller->GetCurrentColor(), 36);
    // A colour without a button can still be the current one and be painted.
    Player->TapCell({1, 5});
    EXPECT_EQ(Progress().Map(1, 5), 36);

    Controller->SetCurrentColor(3);
    Wait(0.5);
    EXPECT_TRUE(IsReachable(Player->ColorButton(3)));
}

TEST_F(Painting, ASaveIsAskedForEveryTwentyCellsAndABigBatchCarriesNothingOver) {
    Start(MakeGame(140, Bands));
    PaintRow(5, 0, 19);
    // Painting the same 19 cells again adds nothing to the count, so the save waits for a
    // twentieth new cell.
    PaintRow(5, 0, 19);
    EXPECT_EQ(Saves, 0);
    PaintRow(5, 19, 20);
    EXPECT_EQ(Saves, 1);

    std::vector<Vector2> batch;
    for (int x = 0; x < 25; ++x) {
        batch.push_back(WorldPointOf({x, 6}));
    }
    Controller->DraggingPixels(batch);
    // Had the batch of 25 left 5 cells in the count, these 19 would bring it to 24 and ask for a
    // third save.
    PaintRow(7, 0, 19);
    EXPECT_EQ(Saves, 2);
}

TEST_F(Painting, FromEightyPercentAVideoFinishesThePattern) {
    Start(MakeGame(100, TwoRows));
    PaintRow(50, 0, 100);
    // Finishing colour 0 has moved the choice to colour 1, so this row can be painted at once. The
    // total of 159 out of 200 is 79.5 percent, rounded down to 79.
    PaintRow(51, 0, 59);
    EXPECT_EQ(Progress().Percents, 79);
    EXPECT_FALSE(Find("finish"));
    // Leaves one cell for the video: 199 of 200 is 99.5 percent, shown as 99.
    PaintRow(51, 59, 99);
    EXPECT_EQ(Progress().Percents, 99);
    EXPECT_EQ(Slider(Find("progress")).GetValue(), 99);

    Tap("finish");
    EXPECT_EQ(Completions, 0);
    Services->GrantReward();
    EXPECT_EQ(Completions, 1);
    EXPECT_THAT(Services->Events, ElementsAre("on_finish_pattern_booster_click"));
}

TEST_F(Painting, OnlyWidePatternsReportProgressAndShowEffects) {
    for (const int side : {99, 100}) {
        Reports.clear();
        Start(MakeGame(side, TwoRows));
        PaintRow(50, 0, 2);
        const bool wide = side == 100;
        // The start reports 0, the first cell is half a percent and reports 0 again, and the
        // second makes 1.
        EXPECT_EQ(Reports, (wide ? std::vector{0, 0, 1} : std::vector<int>()));
        EXPECT_EQ(FindAll("paintEffect").size(), wide ? 2u : 0u);
        EXPECT_EQ(static_cast<bool>(Find("progress")), wide);
    }
}

TEST_F(Painting, EffectsComeFromAPoolAndSkipBigBatches) {
    Start(MakeGame(140, Bands));
    int row = 1;
    // Takes a fresh row each time, since cells already painted would bring no new effects. The
    // wait lets the effects return to the pool, so the next batch can be given the same ones.
    const auto paintBatch = [&](int cells) {
        std::vector<Vector2> batch;
        for (int x = 0; x < cells; ++x) {
            batch.push_back(WorldPointOf({x, row}));
        }
        ++row;
        Controller->DraggingPixels(batch);
        const std::vector<Object> effects = FindAll("paintEffect");
        Wait(0.5);
        EXPECT_FALSE(Find("paintEffect"));
        return effects;
    };

    // Thirteen cells are one too many for effects, while the batches of twelve below get one for
    // each cell.
    EXPECT_EQ(paintBatch(13).size(), 0u);
    std::vector<Object> ofLastStyle;
    for (const int styleId : {0, 5, 8}) {
        UseStyle(styleId);
        const std::vector<Object> effects = paintBatch(12);
        EXPECT_EQ(effects.size(), 12u);
        EXPECT_NE(effects, ofLastStyle);
        // The same objects in the same order mean that the effects were reused and not created
        // again.
        EXPECT_EQ(paintBatch(12), effects);
        ofLastStyle = effects;
    }
}

TEST_F(Painting, AnEffectSitsOnItsCellAndThePoolHandsBackTheOldestFirst) {
    Start(MakeGame(140, Bands));
    LookAt(WorldPointOf({40, 100}), 0.5f);
    Player->PaintCell({40, 100});
    const std::vector<Object> shown = FindAll("paintEffect");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LT((CenterOf(shown[0]) - Player->PointOf({40, 100})).Length(), 1);

    const auto pool = Find("field").GetComponent<Views::EffectsPool>();
    const auto first = pool->GetObject("queue", 1);
    const auto second = pool->GetObject("queue", 1);
    // Nothing has been put back under this key yet, so both requests have to create an object.
    EXPECT_TRUE(first.Created && second.Created);
    pool->PutObject("queue", first.Object);
    pool->PutObject("queue", second.Object);
    const auto reused = pool->GetObject("queue", 1);
    EXPECT_FALSE(reused.Created);
    EXPECT_EQ(reused.Object, first.Object);

    // An object put back without a key is not kept.
    pool->PutObject("", reused.Object);
    Step();
    EXPECT_FALSE(reused.Object);
    // The first object has left the queue, so the second is next.
    EXPECT_EQ(pool->GetObject("queue", 1).Object, second.Object);
}

TEST_F(Painting, ThePreviewGivesWayAtNineteenTwentiethsOfTheZoom) {
    Start(MakeGame(140, Bands));
    const auto field = Find("field").GetComponent<Views::GameFieldView>();
    // The values cross the limit in both directions, so the preview has to come back as well as
    // go. At exactly 0.95 it is already hidden.
    for (const auto [zoom, shown] : {std::pair{0.9499f, true}, {0.95f, false}, {0.3f, true}, {1.f, false}}) {
        field->OnZoom(zoom);
        EXPECT_EQ(static_cast<bool>(Find("preview")), shown) << zoom;
        EXPECT_EQ(Find("cells").Get("_Transparent").As<float>(), zoom);
    }
}

TEST_F(Painting, ArmingOneBoosterDisarmsTheOtherAndChoosingAColourDisarmsBoth) {
    Start(MakeGame(140, Bands));
    std::vector<bool> bombReports;
    Controller->EventOnBombUsedColor.Add(this, [&](bool armed) { bombReports.push_back(armed); });

    Controller->OnBombBoosterClick();
    EXPECT_TRUE(IsLit("bomb"));
    Controller->OnFinishColorClick();
    EXPECT_FALSE(IsLit("bomb"));
    EXPECT_TRUE(IsLit("wand"));
    EXPECT_THAT(bombReports, ElementsAre(true, false));

    // The cell has colour 1, and choosing that colour first is what disarms the wand. The count of
    // 1 shows that the wand did not finish the colour, which has 4900 cells.
    Player->PaintCell({40, 40});
    EXPECT_FALSE(IsLit("wand"));
    EXPECT_EQ(PaintedCount(), 1);
}

TEST_F(Painting, ABombOfFiveLeavesOutItsCornersAndWhatIsNoCell) {
    const GameData game = MakeGame(140, Bands);
    // A square of 5 x 5 without its 4 corners has 21 cells. Around {0, 0} only 3 x 3 lie on the
    // field, and these lose one corner and the cell that Bands leaves out: 9 - 2 = 7.
    EXPECT_EQ(Controllers::CellSelection::InCircle(*game.TargetData, {50, 50}, 5).size(), 21u);
    EXPECT_EQ(Controllers::CellSelection::InCircle(*game.TargetData, {0, 0}, 5).size(), 7u);
}

TEST_F(Painting, TheCheatLeavesTheFirstCell) {
    Start(MakeGame(140, Bands));
    Controller->OnFinishBoosterClick();
    // Even 19598 of 19599 cells must not be shown as 100.
    EXPECT_EQ(Progress().Percents, 99);
    EXPECT_THAT(Player->UnpaintedCells(0), ElementsAre(Vector2Int{1, 0}));
}

TEST_F(Painting, TheHintFliesToTheNearestUnpaintedCellOfTheColour) {
    Start(MakeGame(140, Bands));
    LookAt(WorldPointOf({100, 90}), 3);
    // Paints {34, 90}, the cell of colour 0 nearest to the camera. Next come {34, 89} and {34,
    // 91}, at 66 columns and 1 row, ahead of {33, 90} at 67 columns.
    PaintRow(90, 34, 35);
    Tap("hint");
    Wait(0.3);

    // The cells above and below the painted one are equally near, and the lower comes first.
    const Vector3 position = Player->Camera().GetWorldPosition();
    // The target is the cell's lower-left corner: 34 * 4 / 140 - 2 is about -1.029, the left edge
    // of column 34.
    EXPECT_NEAR(position.X, 34 * 4.f / 140 - 2, 1e-5);
    EXPECT_NEAR(position.Y, 89 * 4.f / 140 - 2, 1e-5);
    EXPECT_EQ(position.Z, -10);
    EXPECT_FLOAT_EQ(Player->Camera().GetOrthographicSize(), 0.28f);
}

TEST_F(Painting, KillingEveryTweenLeavesTheEffectsThePaletteAndTheCameraToEndAsTheyWould) {
    // A closing toast kills every tween of the game at once.
    Start(MakeGame(140, Bands));
    LookAt(WorldPointOf({100, 90}), 3);
    PaintRow(50, 0, 3);
    const std::vector<Object> effects = FindAll("paintEffect");
    ASSERT_EQ(effects.size(), 3u);
    TapAt(CenterOf(Player->ColorButton(1)));
    Tap("hint");
    Step();
    Tween::KillAll();
    Wait(1);

    EXPECT_FALSE(Find("paintEffect"));
    EXPECT_FLOAT_EQ(Player->ColorButton(0).GetScale(), 1);
    EXPECT_FLOAT_EQ(Player->ColorButton(1).GetScale(), 1.15f);
    EXPECT_FLOAT_EQ(Player->Camera().GetOrthographicSize(), 0.28f);
    // Column 69 is the last of band 1 and so the nearest to the camera, which started at column
    // 100.
    EXPECT_NEAR(Player->Camera().GetWorldPosition().X, 69 * 4.f / 140 - 2, 1e-5);

    // The effects went back to the pool.
    PaintRow(51, 35, 38);
    EXPECT_EQ(FindAll("paintEffect"), effects);

    // The same holds for the effects of the other styles, and for the zoom's way back.
    UseStyle(5);
    PaintRow(52, 35, 38);
    Tap("zoomOut");
    Tween::KillAll();
    Wait(1);
    EXPECT_FALSE(Find("paintEffect"));
    EXPECT_FLOAT_EQ(Player->Camera().GetOrthographicSize(), 5);
}

TEST_F(Painting, CellsPaintedWhileTheWorkersRunAreCountedAndDrawn) {
    GameData game = MakeGame(100, TwoRows);
    // Seven is neither 0 nor what two cells of 200 come to, so finding it below shows that the
    // stored value was left alone.
    game.TargetProgressData->Percents = 7;
    HandOver(game);
    PaintRow(50, 0, 2);
    // Leaving now must not save a percentage of 0.
    EXPECT_EQ(Progress().Percents, 7);
    EXPECT_EQ(Completions, 0);

    // Only wide patterns report progress, hence the side of 100. The first report tells that
    // counting has begun.
    ASSERT_TRUE(WaitUntil([&] { return !Reports.empty(); }));
    PaintRow(50, 2, 4);
    Step(3);
    // Four of 200 cells are 2 percent. Without the two painted early it would be 1.
    EXPECT_EQ(Progress().Percents, 2);
    const auto texture = Find("cells").Get("_Progress").As<Image>().GetSprite().GetTexture();
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(texture->GetPixel(x, 50), x < 4 ? ColorOf(0) : Color32()) << x;
    }
}

TEST_F(Painting, APatternWithoutCellsCompletesAtTheFirstBomb) {
    Start(MakeGame(10, [](int, int) { return -1; }));
    // With no cells to divide by, the percentage must still read as 0, and the pattern must not
    // complete by itself.
    EXPECT_EQ(Text(Find("percent")).GetText(), "0%");
    EXPECT_EQ(Completions, 0);
    Controller->OnBombBoosterClick();
    Player->TapCell({5, 5});
    EXPECT_EQ(Completions, 1);
}

TEST_F(Painting, TheTexturesHoldEachCellsNumberAndPaint) {
    const GameData game = MakeGame(3, [](int x, int y) { return y == 0 ? std::array{7, 35, -1}.at(x) : 8; });
    // Cell {1, 0} asks for colour 35 but holds 7, so it is drawn in colour 7 with an alpha of 128.
    game.TargetProgressData->Pixels[1] = 7;
    Start(game);
    Controller->SetCurrentColor(8);

    const Object cells = Find("cells");
    const auto firstRow = [&](const char* name) {
        return cells.Get(name).As<Image>().GetSprite().GetTexture()->GetPixels({0, 0, 3, 1});
    };
    Color32 wrongColor = ColorOf(7);
    wrongColor.A = 128;
    // The sheet has 6 x 6 numbers with the lowest at the top. Colour 7 is in column 1, row 1: red
    // is 1 / 6 * 255 = 42.5, stored as 43, and green is (5 - 1) / 6 * 255 = 170.
    EXPECT_THAT(firstRow("_Pattern"), ElementsAre(Color32{43, 170, 0, 255}, Color32{213, 0, 0, 255}, Color32()));
    EXPECT_THAT(firstRow("_Progress"), ElementsAre(Color32(), wrongColor, Color32()));
    EXPECT_FLOAT_EQ(cells.Get("_HighLightX").As<float>(), 2.f / 6);
    EXPECT_FLOAT_EQ(cells.Get("_HighLightY").As<float>(), 4.f / 6);
}

TEST_F(Painting, EachNumberIsFoundOnTheSheetAndMatchesItsHighlight) {
    struct Place {
        int ColorId;
        std::uint8_t Column;
        std::uint8_t Row;
    };
    // Red is the left edge of the number's column, green the lower edge of its row, both in sixths.
    constexpr std::array kPlaces{
        Place{0, 0, 213},    Place{5, 213, 213}, Place{6, 0, 170}, Place{7, 43, 170}, Place{8, 85, 170},
        Place{15, 128, 128}, Place{29, 213, 43}, Place{30, 0, 0},  Place{35, 213, 0},
    };
    constexpr int kCount = std::ssize(kPlaces);
    // Each column of the field takes one entry of the table, so texel x belongs to kPlaces[x].
    Start(MakeGame(kCount, [&](int x, int) { return kPlaces.at(x).ColorId; }));

    const Object cells = Find("cells");
    const auto texels = cells.Get("_Pattern").As<Image>().GetSprite().GetTexture()->GetPixels({0, 0, kCount, 1});
    for (int x = 0; x < kCount; ++x) {
        const Place& place = kPlaces[x];
        EXPECT_EQ(texels[x], (Color32{place.Column, place.Row, 0, 255})) << place.ColorId;
        // The shader compares the two, so they may differ by no more than the rounding to 8 bits.
        Controller->SetCurrentColor(place.ColorId);
        // The tolerance is used in full where a sixth gives 42.5 and the texture holds 43.
        EXPECT_NEAR(cells.Get("_HighLightX").As<float>() * 255, place.Column, 0.5f) << place.ColorId;
        EXPECT_NEAR(cells.Get("_HighLightY").As<float>() * 255, place.Row, 0.5f) << place.ColorId;
    }
}

TEST_F(Painting, LightColoursGetBlackNumbersAndDarkOnesLighterEffects) {
    Start(MakeGame(2, [](int x, int) { return x * 15; }));
    const auto numberTint = [&](int colorId) {
        return Image(Player->ColorButton(colorId).GetChildren().back()).GetColor();
    };
    EXPECT_EQ(numberTint(0), Color::White());
    EXPECT_EQ(numberTint(15), Color::Black());
    // Half blue gains 0.2 in each colour channel and keeps its alpha, while half green comes back
    // unchanged. The largest channel alone therefore does not decide.
    EXPECT_EQ(Views::GameFieldView::AdjustColor({0, 0, 0.5f, 0.5f}), (Color{0.2f, 0.2f, 0.7f, 0.5f}));
    EXPECT_EQ(Views::GameFieldView::AdjustColor({0, 0.5f, 0, 1}), (Color{0, 0.5f, 0, 1}));
}

TEST_F(Painting, VibrationSkipsTheFirstColourAndIsSpacedOut) {
    Start(MakeGame(140, Bands));
    EXPECT_EQ(Services->Pulses, 0);
    PaintRow(5, 0, 3);
    // Three cells painted in quick succession give one pulse.
    EXPECT_EQ(Services->Pulses, 1);
    Wait(0.15);
    PaintRow(5, 3, 4);
    // The stroke after the pause and the choice of a colour bring one pulse each, from 1 to 3.
    Player->ChooseColor(2);
    EXPECT_EQ(Services->Pulses, 3);
}

} // namespace
