/*
 * Plays toasts, waiting panels and pressed cells in the running main scene, and checks the
 * loader's events on their own. The fixture leaves a hint window open, which serves as the thing
 * beneath a toast or panel. Timing carries the toast tests: a toast must still stand 2.7 seconds
 * after it was shown and be gone at about 2.9, so the waits before each check have to be read as a
 * sum.
 */
#include "Engine/Tween.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Common/PressFeedback.h"
#include "Scripts/Game/Managers/LoaderManager.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

using Game::Windows::WindowId;
using Game::Windows::NotificationPanel::ShowToast;

namespace {

struct Notices : Support::GameTest {
    void SetUp() override {
        LaunchIntoMainScene();
        Windows().OpenWindow(WindowId::EnergyHintWindow);
        Wait(0.5);
    }
};

TEST_F(Notices, AToastRunsItsTimeDropsASecondAndBlocksNothing) {
    ShowToast("First");
    Wait(1);
    // Shown one second into the first toast, this one must be dropped and not queued or swapped
    // in.
    ShowToast("Second");
    Wait(1.7);
    EXPECT_TRUE(FindText("First"));
    EXPECT_FALSE(FindText("Second"));
    EXPECT_TRUE(IsReachable(Find("EnergyHintWindow/close")));

    Wait(0.2);
    EXPECT_FALSE(Find("NotificationPanel"));
    ShowToast("<b>Third</b>");
    Step(2);
    EXPECT_TRUE(FindText("<b>Third</b>"));
}

TEST_F(Notices, AnEmptyToastIsWhiteRunsItsFullTimeAndItsEndStopsEveryTween) {
    const Engine::Object counter = Instantiate("Item {}");
    Engine::Tween::Move(counter, {0, 1000}, 10).SetEase(Engine::Ease::Linear);
    ShowToast("");
    Step();
    EXPECT_EQ(Engine::Text(Find("NotificationPanel/message")).GetColor(), Engine::Color::White());

    Wait(2.7);
    EXPECT_TRUE(Find("NotificationPanel"));
    Wait(0.2);
    EXPECT_FALSE(Find("NotificationPanel"));
    const float stoppedAt = counter.GetPosition().Y;
    Wait(0.5);
    // The linear tween covers 1000 units in ten seconds, so about 2.9 seconds bring it near 290.
    // Passing 200 shows that it ran until the toast ended and did not stop earlier.
    EXPECT_GT(stoppedAt, 200);
    EXPECT_EQ(counter.GetPosition().Y, stoppedAt);
}

TEST_F(Notices, APendingIconStoppedMidTurnIsLeftAtTheEndOfIt) {
    const Engine::Object panel = Instantiate(R"(Item {
        Attach { type: "PendingPanelView"; property Item pendingIcon: icon }
        Item { id: icon; objectName: "icon" }
    })");
    Wait(0.7);
    const Engine::Object icon = Find("icon");
    // Between -90 and -270 the icon is well inside its turn, so the exact -360 below must come
    // from the stop.
    ASSERT_LT(icon.GetRotation(), -90);
    ASSERT_GT(icon.GetRotation(), -270);

    panel.SetActive(false);
    EXPECT_EQ(icon.GetRotation(), -360);
    Wait(0.5);
    EXPECT_EQ(icon.GetRotation(), -360);
}

TEST_F(Notices, AClosingToastLeavesAPendingIconTurningAndAPressedCellGrowingBack) {
    Windows().OpenPanel(WindowId::PendingPanel);
    const Engine::Object cell = Instantiate("Item {}");
    Common::PressFeedback::Press(cell);
    ShowToast("Saved");
    Wait(2.7);
    // Released just before the toast ends, the cell is due to grow while every-tween stopping
    // could strike it. A scale short of 1 would show that it did.
    Common::PressFeedback::Release(cell);
    Wait(0.3);
    ASSERT_FALSE(Find("NotificationPanel"));

    const float rotation = Find("PendingPanel/spinner").GetRotation();
    Wait(0.2);
    EXPECT_NE(Find("PendingPanel/spinner").GetRotation(), rotation);
    EXPECT_EQ(cell.GetScale(), 1);
}

TEST_F(Notices, WaitingPanelsBlockWhatIsBeneathUntilTheyAreClosed) {
    for (const WindowId panel : {WindowId::PendingPanel, WindowId::PreloaderWindow}) {
        Windows().OpenPanel(panel);
        Step(2);
        // The tap goes to a point on the screen, so whatever lies on top there receives it.
        TapAt(CenterOf(Find("EnergyHintWindow/close")));
        EXPECT_TRUE(Find("EnergyHintWindow"));
        Windows().ClosePanelById(panel);
    }
    Tap("EnergyHintWindow/close");
    EXPECT_FALSE(Find("EnergyHintWindow"));
}

TEST(Loader, IsCompleteWhenTheLastStepIsSent) {
    Game::Managers::LoaderManager loader;
    const Engine::Trackable listener;
    std::vector<float> heard;
    loader.EventUpdateProgress.Add(&listener, [&](float progress) { heard.push_back(progress); });
    // Completion is noted as -1 in the same list as the progress, which lets one check cover the
    // order of both events.
    loader.EventLoadingComplete.Add(&listener, [&] { heard.push_back(-1); });

    loader.UpdateProgress(2);
    loader.UpdateProgress(1);

    EXPECT_THAT(heard, testing::ElementsAre(0.5f, 1.f, -1.f));
}

} // namespace
