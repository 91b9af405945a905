/*
 * Starts the game without a network and checks that one alert appears, whose positive button leads
 * into the main scene once the network is back.
 */
#include "Support/GameTest.h"

namespace {

using MainSceneDevices = Support::GameTest;

TEST_F(MainSceneDevices, AStartWithoutNetworkOffersARestartThatRecovers) {
    IsNetworkUp = false;
    LaunchIntoMainScene();
    Wait(6);
    ASSERT_EQ(FindAll("AlertDialog").size(), 1u);

    IsNetworkUp = true;
    Tap("AlertDialog/positive");
    WaitForMainScene();
    Wait(6);
    EXPECT_FALSE(Find("AlertDialog"));
}

} // namespace
