/*
 * Tests the window manager with small probe screens that write to probeJournal when their button
 * is touched. SetUp loads the real main scene, closes the game's screens and opens Probe::Home as
 * the base. TakesATap then tells which screen receives touches, while "darkening" shows whether
 * the one below is dimmed. The last test starts several kinds of unfinished work and checks that
 * none of it reaches the next scene.
 */
#include "Engine/Tween.h"
#include "Engine/Wait.h"
#include "Support/GameTest.h"
#include "Support/ProbeScreens.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Support;

namespace {

/// The real main scene, cleared of the game's own screens.
class Screens : public GameTest {
protected:
    void SetUp() override {
        LaunchIntoMainScene();
        Wait(1);
        Windows().CloseAll();
        Open(Probe::Home);
    }

    void Open(Probe id) {
        Windows().OpenWindow(id);
        // A window does not count as open right after OpenWindow, so this waits until the manager
        // has registered it.
        ASSERT_TRUE(WaitUntil([&] { return Windows().IsScreenRegistered(id); }));
    }

    /// Touches the screen's button at once, and says whether the screen heard it.
    bool TakesATap(Probe id) {
        // Empties the journal first, so earlier entries are lost. Exactly one new entry counts as
        // a tap; a doubled one fails too.
        probeJournal.clear();
        TapAt(CenterOf(Find(ToString(id) + "/action")));
        return std::ranges::count(probeJournal, ToString(id) + " tap") == 1;
    }
};

TEST_F(Screens, APopupOverAPopupHidesItAndBringsItBack) {
    EXPECT_FALSE(Find("backdrop"));
    Open(Probe::FirstPopup);
    Tap("ProbeFirstPopup/action");
    EXPECT_FALSE(TakesATap(Probe::Home));

    Open(Probe::SecondPopup);
    Tap("ProbeSecondPopup/action");
    EXPECT_FALSE(Find("ProbeFirstPopup"));

    Windows().CloseWindowById(Probe::SecondPopup);
    Wait(0.3);
    EXPECT_TRUE(TakesATap(Probe::FirstPopup));
    EXPECT_TRUE(Find("darkening"));

    Windows().CloseWindowById(Probe::FirstPopup);
    Wait(0.1);
    // The darkening takes a moment to go: it is still there after 0.1 and gone after 0.2.
    EXPECT_TRUE(Find("darkening"));
    Wait(0.1);
    EXPECT_FALSE(Find("darkening"));
    EXPECT_TRUE(TakesATap(Probe::Home));
}

TEST_F(Screens, APopupThatDoesNotDimLeavesTheWindowBelowInUse) {
    Open(Probe::ClearPopup);
    EXPECT_FALSE(Find("darkening"));
    // Both screens must hear their taps, the popup as well as the window under it.
    EXPECT_TRUE(TakesATap(Probe::Home));
    EXPECT_TRUE(TakesATap(Probe::ClearPopup));
}

TEST_F(Screens, TheLockSwallowsTouchesDuringAnOpeningClip) {
    Open(Probe::FirstPopup);
    Wait(0.2);
    // Touches are still swallowed 0.2 after the opening and get through 0.1 later, when the clip
    // is over.
    EXPECT_FALSE(TakesATap(Probe::FirstPopup));
    Wait(0.1);
    EXPECT_TRUE(TakesATap(Probe::FirstPopup));

    Windows().LockScreen();
    Wait(1);
    // A lock set by hand does not run out with time; it holds until UnlockScreen.
    EXPECT_FALSE(TakesATap(Probe::FirstPopup));
    Windows().UnlockScreen();
    EXPECT_TRUE(TakesATap(Probe::FirstPopup));
    EXPECT_TRUE(TakesATap(Probe::FirstPopup)) << "a quick second tap counts too";
}

// Leaves a trace if its coroutine is resumed after the restart.
Task<> NoteLater() {
    co_await Delay(0.1);
    probeJournal.push_back("late task");
}

TEST_F(Screens, NothingThatWasUnderWaySurvivesARestart) {
    // Each round restarts one frame later, so that the loads are caught at every stage.
    for (int frames = 0; frames < 3; ++frames) {
        // The steps below leave a popup returning, a panel loading, a queued window, a waiting
        // task and a running tween, all cut off by the restart.
        Open(Probe::FirstPopup);
        Open(Probe::SecondPopup);
        Windows().CloseWindowById(Probe::SecondPopup);
        Windows().OpenPanel(Probe::HudPanel);
        Windows().AddToQueue({Probe::Other}, true);
        Scenes::Run(NoteLater());
        Tween::Fade(Find("ProbeFirstPopup"), 0, 0.1f).OnComplete([] { probeJournal.push_back("late tween"); });
        Step(frames);

        const auto oldLocator = Game::ServiceLocator::Instance();
        Scenes::Load(Varnholt::AppStart::kStartScene);
        Step();
        // The handle turns false when the old locator is destroyed, which must have happened one
        // step after the load.
        EXPECT_FALSE(oldLocator);
        // Entries made before the restart are allowed; anything written from here on comes too
        // late.
        probeJournal.clear();
        WaitForMainScene();
        // Far longer than the 0.1 of the task and the tween, so a survivor would have written by
        // now.
        Wait(1);
        EXPECT_THAT(probeJournal, testing::IsEmpty());
        EXPECT_FALSE(Find("darkening"));

        Windows().CloseAll();
        Open(Probe::Home);
        EXPECT_TRUE(TakesATap(Probe::Home)) << "the lock went with the old scene";
    }
}

} // namespace
