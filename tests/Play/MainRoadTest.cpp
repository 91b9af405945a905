/*
 * Plays the whole way of a new player in one test: consent, tutorial, daily gift, a complete
 * pattern, and a second launch. The helpers cover the stretches up to the lobby and through the
 * painting, and have to run in that order. The test then compares the profile with the backend
 * before and after the restart, as a reward kept on one side only would show there.
 */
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
        // Taken while the hint is still open. Closing it must store nothing more, so whatever
        // marks it as seen has been written by now.
        const auto stored = StoredValues();
        Tap("EnergyHintWindow/close");
        EXPECT_EQ(StoredValues(), stored);
        // The window must be gone and the first cell free to be tapped, as the test taps it next.
        EXPECT_TRUE(WaitUntil([this] { return !Find("EnergyHintWindow") && IsReachable(Find("catalogue/pattern")); }));
    }

    /// The profile's progress beside the backend's, which a restart reads afresh.
    std::map<std::string, std::pair<int, int>> Progress() {
        const auto& profile = Profile();
        return {{"CurrentLevel", {profile.CurrentLevel, Server.Player().Statistic("CurrentLevel")}},
                {"CurrentExperience", {profile.CurrentExperience, Server.Player().Statistic("CurrentExperience")}},
                {"PatternsCompleted", {profile.PatternsCompleted, Server.Player().Statistic("PatternsCompleted")}}};
    }

    /// Gives the number of milestones that were offered. The first is claimed after a video.
    int PaintToTheEnd() {
        // The data behind its pointers is the running game's, so the percentage read in the loop
        // follows the painting.
        const Painter::GameData game = Record<Painter::GameData>();
        Painter painter(*this, game);
        int milestones = 0;
        for (std::size_t color = 0; color < game.TargetData->Palette.size(); ++color) {
            painter.FinishColor(static_cast<int>(color));
            Step(5);
            if (game.TargetProgressData->Percents == 100) {
                // With the last colour the level-up panel comes up as well and has to be closed
                // before the milestone can be claimed.
                Tap("LevelUpPanel/ok");
            }
            if (Find("ProgressRewardPanel")) {
                // The count is compared before it is raised, so this is true for the first
                // milestone only.
                const bool forVideo = milestones++ == 0;
                Tap(forVideo ? "ProgressRewardPanel/claimForVideo" : "ProgressRewardPanel/claim");
                if (forVideo) {
                    // Seeing the video first proves that the claim went through it. The next wait
                    // then lasts until it has ended and the panel has closed.
                    EXPECT_TRUE(WaitUntil([this] { return bool(Find("RewardedVideo")); }));
                }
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
    // All four are offered, so no colour of this pattern is large enough to jump over one.
    EXPECT_EQ(PaintToTheEnd(), 4);

    Tap("PatternCompleteWindow/save");
    // The picture is written in the background, so the folder is watched until a file turns up.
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
    // The second launch must neither lose a reward nor grant one again.
    EXPECT_EQ(ProfileBalances(), earned);
    EXPECT_EQ(ProfileBalances(), BackendBalances());
    EXPECT_EQ(Profile().PatternsCompleted, 1);
    for (const auto& [counter, values] : Progress()) {
        EXPECT_EQ(values.first, values.second) << counter;
    }
    EXPECT_EQ(Text(Find("hud/level")).GetText(), "2");
    EXPECT_TRUE(FindText(std::to_string(Server.Player().Balance("CN"))));
    EXPECT_TRUE(FindText(std::to_string(Server.Player().Balance("EN"))));
}

} // namespace
