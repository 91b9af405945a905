/*
 * Walks through the seven tutorial slides in two situations. On the first run a slide cannot be
 * closed or left early, and finishing the last one moves the game on to the daily reward. A replay
 * from the settings can be closed, begins at the first slide again, and leaves the game in the
 * lobby.
 */
#include "Support/Tutorial.h"

#include "Engine/Localization.h"
#include "Support/GameTest.h"

using Engine::Localization::Translate;
using Support::PageThroughTutorial;

namespace {

using Tutorial = Support::GameTest;

TEST_F(Tutorial, TheFirstRunHoldsEachSlideAndEndsOnlyAfterTheLast) {
    LaunchIntoTutorial();
    for (int slide = 1; slide <= 7; ++slide) {
        SCOPED_TRACE(slide);
        // The button is still missing after 2.8 and there after another 0.3, so a slide is held
        // for about three seconds.
        Wait(2.8);
        EXPECT_TRUE(FindText(Translate("tutorial_title_" + std::to_string(slide))));
        EXPECT_TRUE(FindText(Translate("tutorial_description_" + std::to_string(slide))));
        // The previous slide must be gone by now, not merely covered.
        EXPECT_EQ(FindAll("TutorialPanel/slide").size(), 1u);
        EXPECT_FALSE(Find("TutorialPanel/close"));
        EXPECT_FALSE(Find("TutorialPanel/next"));
        Wait(0.3);
        ASSERT_TRUE(Find("TutorialPanel/next"));
        // Checked before each tap, so the game cannot have moved on before the last slide is
        // finished.
        ASSERT_TRUE(Flow().IsIn(StateType::TutorialState));

        // The second half of a double tap neither skips a slide nor moves the game on twice.
        const Engine::Vector2 next = CenterOf(Find("TutorialPanel/next"));
        TapAt(next);
        TapAt(next);
    }
    Wait(0.5);
    EXPECT_FALSE(Find("TutorialPanel"));
    EXPECT_TRUE(Flow().IsIn(StateType::DailyRewardState));
}

TEST_F(Tutorial, AReplayCanBeClosedStartsOverAndMovesNothing) {
    LaunchIntoLobby();
    Tap("hud/settings");
    Tap("SettingsWindow/tutorial");
    // Leaves the first slide, so that the reopening below can prove a start from the beginning.
    PageThroughTutorial(*this, 1);
    EXPECT_FALSE(IsReachable(Find("SettingsWindow/support")));
    Tap("TutorialPanel/close");

    Tap("SettingsWindow/tutorial");
    EXPECT_TRUE(WaitUntil([&] { return bool(FindText(Translate("tutorial_title_1"))); }, 1));
    PageThroughTutorial(*this);
    // One more step lets the panel disappear after its last slide.
    Step();
    EXPECT_FALSE(Find("TutorialPanel"));
    EXPECT_TRUE(IsReachable(Find("SettingsWindow/close")));
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));
}

} // namespace
