#include "Engine/Files.h"
#include "Support/Painter.h"
#include "Support/RewardTest.h"
#include "Support/Tutorial.h"

using namespace Engine;
using Support::Painter;

namespace {

class MainRoad : public Support::RewardTest {
protected:
    void ComeToTheLobbyAsANewcomer() {
        LaunchGame();
        Tap("AlertDialog/positive");
        Support::PageThroughTutorial(*this);
        Tap("DailyNewRewardWindow/box1");
        Tap("DailyNewRewardWindow/claim");
        Tap("EnergyHintWindow/close");
    }

    /// Gives the number of milestones that were offered. The first is claimed after a video.
    int PaintToTheEnd() {
        const Painter::GameData game = Record<Painter::GameData>();
        Painter painter(*this, game);
        int milestones = 0;
        for (std::size_t color = 0; color < game.TargetData->Palette.size(); ++color) {
            painter.FinishColor(static_cast<int>(color));
            Step(5);
            if (game.TargetProgressData->Percents == 100) {
                Tap("LevelUpPanel/ok");
            }
            if (Find("ProgressRewardPanel")) {
                Tap(milestones++ == 0 ? "ProgressRewardPanel/claimForVideo" : "ProgressRewardPanel/claim");
                EXPECT_TRUE(WaitUntil([this] { return !Find("ProgressRewardPanel"); }));
            }
        }
        return milestones;
    }
};

TEST_F(MainRoad, ANewcomerFinishesAPatternAndFindsEverythingAgainAfterARestart) {
    ComeToTheLobbyAsANewcomer();
    const int energy = Profile().EnergyAmount;

    Tap("catalogue/pattern");
    ASSERT_TRUE(WaitUntil([this] { return Find("field") && !Find("PreloaderWindow"); }));
    EXPECT_EQ(PaintToTheEnd(), 4);

    Tap("PatternCompleteWindow/save");
    EXPECT_TRUE(WaitUntil([this] { return !Files::ListFiles(Outside->PicturesFolder() + "/Patterns").empty(); }));
    Tap("PatternCompleteWindow/back");
    WaitForState(StateType::LobbyState);
    EXPECT_EQ(Text(Find("hud/level")).GetText(), "2");
    EXPECT_EQ(Profile().EnergyAmount, energy + 1);
    const Balances earned = ProfileBalances();
    EXPECT_EQ(earned, BackendBalances());

    LaunchGame();
    WaitForMainScene();
    WaitForState(StateType::LobbyState);
    EXPECT_TRUE(WaitUntil([this] { return FindAll("catalogue/pattern/complete").size() == 1; }));
    EXPECT_EQ(ProfileBalances(), earned);
    EXPECT_EQ(Profile().PatternsCompleted, 1);
    EXPECT_EQ(Text(Find("hud/level")).GetText(), "2");
    EXPECT_TRUE(FindText(std::to_string(Server.Player().Balance("CN"))));
    EXPECT_TRUE(FindText(std::to_string(Server.Player().Balance("EN"))));
}

} // namespace
