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

TEST_F(Notices, WaitingPanelsBlockWhatIsBeneathUntilTheyAreClosed) {
    for (const WindowId panel : {WindowId::PendingPanel, WindowId::PreloaderWindow}) {
        Windows().OpenPanel(panel);
        Step(2);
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
    loader.EventLoadingComplete.Add(&listener, [&] { heard.push_back(-1); });

    loader.UpdateProgress(2);
    loader.UpdateProgress(1);

    EXPECT_THAT(heard, testing::ElementsAre(0.5f, 1.f, -1.f));
}

} // namespace
