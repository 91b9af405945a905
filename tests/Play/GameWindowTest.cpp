/*
 * Plays small made-up pictures to check painting, milestones, saving, boosters, styles and the way
 * back to the lobby. A test launches into the lobby first, then opens a picture, mostly through
 * Play, which fills Game and Player. It paints through Player or by raw taps and compares three
 * things: what the window shows, the live data in Game, and the progress file that Saved reads.
 */
#include "Engine/Files.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Support/StartPattern.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace Engine;
using namespace PixelArtCore::Common;
using PixelArtCore::Data::ProgressData;
using testing::ElementsAre;

namespace {

constexpr int kPatternId = 7;

/// A square picture that is clear but for one row of 99 or 100 cells, in runs of colour of these lengths.
std::shared_ptr<Texture> Stripe(std::initializer_list<int> runs) {
    // The picture is as wide as its runs together, so with 100 cells each cell is one percent. The
    // sum must exceed 60, or row 60 would lie outside the picture.
    const int side = std::reduce(runs.begin(), runs.end());
    auto picture = std::make_shared<Texture>(side, side);
    int x = 0;
    for (const int run : runs) {
        // Red is taken from the run's first cell, which gives each run its own colour: runs of 24,
        // 2, 51 and 23 start at 0, 24, 26 and 77 and get 0, 48, 52 and 154. Starts below 100 keep
        // the value within a byte.
        const Color32 color{static_cast<std::uint8_t>(2 * x), 90, 160, 255};
        for (const int end = x + run; x < end; ++x) {
            picture->SetPixel(x, 60, color);
        }
    }
    return picture;
}

class GameWindow : public Support::GameTest {
protected:
    // Needs the lobby to be open. Player is built from the new Game, so both are replaced together
    // and a test can call this again after leaving.
    void Play(const std::shared_ptr<Texture>& picture, int patternId = kPatternId) {
        Game = Support::StartPattern(*this, patternId, picture);
        Player.emplace(*this, *Game);
    }

    void Leave() {
        Tap("GameWindow/back");
        WaitForState(StateType::LobbyState);
    }

    void ClaimMilestone() {
        Tap("ProgressRewardPanel/claim");
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_TRUE(WaitUntil([&] { return !Find("ProgressRewardPanel"); }));
    }

    // Reads the file afresh on each call, so it shows what was really written and not the live
    // data. It covers kPatternId alone, and the file must exist, as the result is dereferenced
    // unchecked.
    static ProgressData Saved() {
        return *FileUtil::Load<ProgressData>(PatternFolder::Of(kPatternId), PatternFolder::kProgress);
    }

    std::vector<int> ShownMarkers() const {
        // Starts from all four and drops those that are not found, which keeps them in ascending
        // order for ElementsAre.
        std::vector<int> shown{25, 50, 75, 100};
        std::erase_if(shown, [&](int percent) { return !Find("milestone" + std::to_string(percent)); });
        return shown;
    }

    // Tests compare the returned pointers, so a style counts as the same only if it uses the same
    // texture object.
    std::shared_ptr<Texture> StyleOnField() const {
        return Find("cells").Get("_CellTexture").As<Image>().GetSprite().GetTexture();
    }

    std::shared_ptr<Support::Painter::GameData> Game;
    std::optional<Support::Painter> Player;
};

TEST_F(GameWindow, AMilestoneIsSavedAtOnceAndOfferedOnceAndOneJumpedOverNever) {
    LaunchIntoLobby();
    const auto picture = Stripe({24, 2, 51, 23});
    Play(picture);
    // The first run brings the picture to 24 percent, one cell short of the first milestone.
    Player->FinishColor(0);
    EXPECT_THAT(ShownMarkers(), ElementsAre(25, 50, 75, 100));

    Player->PaintCell({24, 60});
    // The flag is in the file before the reward is claimed, so leaving with the panel open could
    // not bring the offer back.
    EXPECT_TRUE(Saved().ClaimedReward_25);
    EXPECT_THAT(ShownMarkers(), ElementsAre(50, 75, 100));
    ClaimMilestone();
    Player->PaintCell({25, 60});
    // Goes from 26 to 77 percent with one colour of 51 cells. That passes 50 and lands beyond 75,
    // so only the latter is offered.
    Player->FinishColor(2);
    ClaimMilestone();
    Leave();

    Play(picture);
    // The marker of 50 is gone as well, although its reward was not claimed.
    EXPECT_THAT(ShownMarkers(), ElementsAre(100));
    EXPECT_FALSE(Find("ProgressRewardPanel"));
    EXPECT_EQ(CountLogged("--- Check Progress ---"), 2);
    EXPECT_FALSE(Saved().ClaimedReward_50);
    EXPECT_TRUE(Saved().ClaimedReward_75);
}

TEST_F(GameWindow, APatternReopenedInsideABandWithItsFlagClearOffersThatMilestoneAtOnce) {
    LaunchIntoLobby();
    const auto picture = Stripe({60, 40});
    const auto game = Await(Locator().ProgressComponent->CreateData(kPatternId, picture));
    // Pixels are stored row by row, so row 60 of a picture 100 wide starts at index 6000. Copying
    // 60 target cells there makes 60 percent without any painting, and so leaves all the milestone
    // flags clear.
    const int rowStart = 60 * 100;
    std::copy_n(game->TargetData->Pixels.begin() + rowStart, 60, game->TargetProgressData->Pixels.begin() + rowStart);
    Play(picture);

    EXPECT_TRUE(FindText("50% done!"));
    // 60 lies between 50 and 75, so 50 is offered, while 25 is passed over and stays unclaimed.
    EXPECT_THAT(ShownMarkers(), ElementsAre(75, 100));
    EXPECT_TRUE(Saved().ClaimedReward_50);
    ClaimMilestone();
    EXPECT_FALSE(Saved().ClaimedReward_25);
}

TEST_F(GameWindow, PaintSurvivesLeavingARestartAndQuitting) {
    LaunchIntoLobby();
    const auto picture = Stripe({100});
    // Three ways to end a game: by the back button, by a restart inside the app, and by a new
    // launch straight from the field.
    const std::vector<std::function<void()>> endings{
        [&] { Leave(); },
        [&] {
            Restart();
            WaitForState(StateType::LobbyState);
        },
        [&] { LaunchIntoLobby(); },
    };
    int painted = 0;
    for (const auto& end : endings) {
        Play(picture);
        EXPECT_EQ(Player->Camera().GetOrthographicSize(), 5);
        // Each round paints the next cell, 0, 1 and then 2, on top of what the earlier rounds
        // saved. The percentage therefore equals the count only if nothing was lost.
        Player->PaintCell({painted++, 60});
        // Read after painting, so the later date proves that the ending itself saved.
        const std::int64_t savedBefore = Saved().SaveDate;
        end();
        EXPECT_EQ(Saved().Percents, painted);
        EXPECT_EQ(Saved().Pixels, Game->TargetProgressData->Pixels);
        EXPECT_GT(Saved().SaveDate, savedBefore);
    }
}

TEST_F(GameWindow, TheLastCellSavesRefreshesTheThumbnailAndEarnsTheRewards) {
    LaunchIntoLobby();
    const auto picture = Stripe({99, 1});
    Play(picture);
    const int energy = Profile().EnergyAmount;
    // Taken before any paint. The same sprite is examined at the end, so the cache has to redraw
    // its texture in place and not merely hand out a new one.
    const Sprite thumbnail =
        Locator().TextureCach->GetProgress(Game->TargetMeta, Game->TargetData, Game->TargetProgressData);
    Player->FinishColor(0);
    // 99 percent lies beyond 75, so that panel has to be cleared before the last cell can be
    // reached.
    ClaimMilestone();
    Player->PaintCell({99, 60});
    Step(5);

    EXPECT_EQ(Saved().Percents, 100);
    EXPECT_TRUE(thumbnail.GetTexture()->GetPixels(thumbnail.GetRegion()) == picture->GetPixels());
    EXPECT_TRUE(Find("PatternCompleteWindow"));
    EXPECT_TRUE(Find("ProgressRewardPanel"));
    EXPECT_EQ(Profile().EnergyAmount, energy + 1);
    EXPECT_EQ(Profile().PatternsCompleted, 1);
    EXPECT_EQ(Profile().CurrentExperience, Server.Player().Statistic("CurrentExperience"));
}

TEST_F(GameWindow, ANarrowPatternCompletesWithoutMilestonesOrRewardsAndIsSavedAtOnce) {
    LaunchIntoLobby();
    // 99 cells across, one fewer than in the other pictures. That is the difference this test
    // turns on.
    Play(Stripe({98, 1}));
    Player->FinishColor(0);
    Player->PaintCell({98, 60});
    Step(5);
    EXPECT_TRUE(Find("PatternCompleteWindow"));
    // Checked before the tap on the back button, so the save cannot come from leaving.
    EXPECT_EQ(Saved().Percents, 100);
    EXPECT_EQ(Saved().Pixels, Game->TargetProgressData->Pixels);
    Tap("PatternCompleteWindow/back");
    WaitForState(StateType::LobbyState);

    EXPECT_EQ(CountLogged("--- Check Progress ---"), 0);
    EXPECT_EQ(Server.CountOf("AddEnergyHandler") + Server.CountOf("PatternCompleteHandler"), 0);
    EXPECT_FALSE(Find("field"));
}

TEST_F(GameWindow, RewardsThatAreConfirmedAfterTheGameStillArrive) {
    Server.Player().SetLevel(1);
    // The level is set first because the goal read here belongs to it. One point less than the
    // goal means that the experience for this pattern must lift the player to level 2: with a goal
    // of 60 the start would be 59.
    Server.Player().SetLevel(1, Server.Player().Statistic("ExperienceForNextLevel") - 1);
    LaunchIntoLobby();
    // Both answers are kept back until the lobby is open, so they arrive when the game window has
    // gone.
    Server.Hold("AddEnergyHandler");
    Server.Hold("PatternCompleteHandler");
    Play(Stripe({100}));
    Player->FinishColor(0);
    ClaimMilestone();
    Tap("PatternCompleteWindow/back");
    WaitForState(StateType::LobbyState);

    Server.Restore("AddEnergyHandler");
    Server.Restore("PatternCompleteHandler");
    Step(10);
    EXPECT_EQ(Profile().EnergyAmount, Server.Player().Balance("EN"));
    EXPECT_EQ(Profile().CurrentLevel, 2);
    // Reaching the level must ask for its rewards once, even though two answers come in late.
    EXPECT_EQ(Server.CountOf("GrantLevelRewardsHandler"), 1);
}

TEST_F(GameWindow, LeavingRunsOnceAndLeavesNothingOverTheLobby) {
    LaunchIntoLobby();
    Play(Stripe({100}));
    // The lock stops a second touch, unless another window's delayed unlock lifts it.
    const Button back(Find("GameWindow/back"));
    const Button settings(Find("GameWindow/settings"));
    for (int frame = 0; frame < 5; ++frame) {
        // Calls the handlers directly, past the lock that would stop a touch, once in each of five
        // frames.
        back.OnClick()();
        settings.OnClick()();
        Step();
    }
    Wait(1);
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));
    EXPECT_EQ(CountLogged("Enter GameState"), 1);
    EXPECT_FALSE(Find("SettingsWindow"));
}

TEST_F(GameWindow, TheFieldArrivesAtHalfASecondUnderThePreloaderThatLeavesAtOne) {
    LaunchIntoLobby();
    // Begins the pattern without Play, so that the time can be counted from the frame in which the
    // window appears.
    Support::BeginPattern(*this, kPatternId, Stripe({100}));
    ASSERT_TRUE(WaitUntil([&] { return bool(Find("GameWindow")); }));
    const auto shows = [&](const char* name) { return bool(Find(name)); };

    // The checks fall at 0.45, 0.55, 0.95 and 1.05 seconds, so each event is pinned to within 0.05
    // seconds of its time.
    Wait(0.45);
    EXPECT_FALSE(shows("field"));
    Wait(0.1);
    EXPECT_TRUE(shows("field"));
    EXPECT_TRUE(shows("PreloaderWindow"));
    Wait(0.4);
    EXPECT_TRUE(shows("PreloaderWindow"));
    Wait(0.1);
    EXPECT_FALSE(shows("PreloaderWindow"));
}

TEST_F(GameWindow, ADevelopmentBuildOffersTheCheatThatLeavesOneCell) {
    LaunchIntoLobby({.IsDevBuild = true});
    Play(Stripe({100}));
    Tap("cheat");
    EXPECT_EQ(Game->TargetProgressData->Percents, 99);
    EXPECT_FALSE(Find("PatternCompleteWindow"));
}

TEST_F(GameWindow, WhileInputIsLockedTheFieldTakesNoPaint) {
    LaunchIntoLobby();
    Play(Stripe({100}));
    constexpr Vector2Int kCell{0, 60};
    // Colour and view are set before the lock, so the tap below is the only thing that it can
    // stop. The same tap after unlocking shows that the point was right.
    Player->ChooseColor(0);
    Player->Reach(kCell);

    Windows().LockScreen();
    TapAt(Player->PointOf(kCell));
    EXPECT_EQ(Player->UnpaintedCells(0).size(), 100u);
    Windows().UnlockScreen();
    TapAt(Player->PointOf(kCell));
    EXPECT_EQ(Player->UnpaintedCells(0).size(), 99u);
}

TEST_F(GameWindow, AFailedSaveOnLeavingShowsAToastAndStillLeadsToTheLobby) {
    LaunchIntoLobby();
    const auto picture = Stripe({100});
    Play(picture);
    const std::string file = FileUtil::GetFullPath(PatternFolder::Of(kPatternId), PatternFolder::kProgress);
    Files::Delete(file);
    // A directory in the file's place makes the write fail. The old file has to go first, as both
    // use the same path.
    Files::CreateDirectory(file);
    AllowError("Progress.json");
    Leave();
    EXPECT_TRUE(FindText("Your progress could not be saved"));

    // The neighbouring pattern has a folder of its own, so it shows that the game stays playable
    // after the failure.
    Play(picture, kPatternId + 1);
    Player->PaintCell({3, 60});
    EXPECT_EQ(Game->TargetProgressData->Percents, 1);
}

TEST_F(GameWindow, AnArmedBoosterCannotBePressedAgainUntilItIsSpentOrReplaced) {
    LaunchIntoLobby();
    Play(Stripe({100}));
    EXPECT_FALSE(Find("cheat"));
    const Button bomb(Find("bomb"));
    const Button wand(Find("wand"));
    Tap(wand);
    EXPECT_FALSE(wand.IsInteractable());
    // Arming the bomb replaces the wand, which frees the wand's button and blocks the bomb's.
    Tap(bomb);
    EXPECT_TRUE(wand.IsInteractable());
    EXPECT_FALSE(bomb.IsInteractable());

    Tap("hint");
    Wait(0.3);
    // The hint used in between leaves the bomb armed: this tap paints 21 of the 100 cells and
    // frees its button.
    TapAt(Player->PointOf({50, 60}));
    EXPECT_TRUE(bomb.IsInteractable());
    EXPECT_EQ(Saved().Percents, 21);
}

TEST_F(GameWindow, AToastThatEndsWhileARowIsPaintedLeavesNoEffectOnTheField) {
    // Level 2 keeps the styles locked, so the tap on them brings up the toast.
    Server.Player().SetLevel(2);
    LaunchIntoLobby();
    Play(Stripe({100}));
    Player->ChooseColor(0);
    Player->Reach({10, 60});
    Tap("styles");
    // The toast of the locked styles closes at 2.8 s, while the stroke's effects still play.
    Wait(2.65);
    MouseDown(Player->PointOf({10, 60}));
    for (int x = 11; x < 16; ++x) {
        MouseMove(Player->PointOf({x, 60}));
    }
    MouseUp();
    // Effect and toast must both be present here, or the test would not cover the overlap it is
    // about.
    ASSERT_FALSE(FindAll("paintEffect").empty());
    ASSERT_TRUE(Find("NotificationPanel"));
    ASSERT_TRUE(WaitUntil([&] { return !Find("NotificationPanel"); }));
    Wait(1);
    EXPECT_FALSE(Find("paintEffect"));
}

TEST_F(GameWindow, StylesUnlockAtLevelThreeAndBelongToThePattern) {
    Server.Player().SetLevel(2);
    LaunchIntoLobby();
    const auto picture = Stripe({100});
    Play(picture);
    Tap("styles");
    Step(3);
    EXPECT_TRUE(FindText("Unlocks at level 3"));
    EXPECT_FALSE(Find("stylePanel"));

    // The game is launched again so that it takes over the new level from the backend.
    Server.Player().SetLevel(3);
    LaunchIntoLobby();
    Play(picture);
    const auto crossStitch = StyleOnField();
    Tap("styles");
    Wait(0.3);
    EXPECT_TRUE(Find("style0/frame"));
    Tap("style7/use");
    // Equal lists mean that the panel's only frames are those of style 7, so the one on style 0
    // has gone.
    EXPECT_EQ(FindAll("stylePanel/frame"), FindAll("style7/frame"));
    EXPECT_FALSE(Find("style7/use"));
    const auto hearts = StyleOnField();
    EXPECT_NE(hearts, crossStitch);
    Tap("stylePanel/close");
    Leave();
    EXPECT_EQ(Saved().ActiveStyleId, 7);

    Play(picture, kPatternId + 1);
    // Another pattern starts with the default style, and the first one gets its own back
    // afterwards.
    EXPECT_EQ(StyleOnField(), crossStitch);
    Leave();
    Play(picture);
    EXPECT_EQ(StyleOnField(), hearts);
    EXPECT_EQ(CountLogged("Analytics Event on_style_clickr "), 1);
    EXPECT_EQ(CountLogged("Analytics Event change_style_heart "), 1);
}

} // namespace
