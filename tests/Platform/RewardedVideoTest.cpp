/*
 * Plays the rewarded video and collects its two events in one string, so that a test sees their
 * order and number. Each test starts with the video already on screen, because SetUp launches,
 * subscribes and then presents it.
 */
#include "Platform/RewardedVideo.h"

#include "Platform/DevicesTest.h"

namespace {

class RewardedVideoTest : public DevicesTest {
protected:
    void SetUp() override {
        Launch();
        Video().EventRewarded.Add(this, [this] { Reports += "rewarded;"; });
        Video().EventClosedWithoutReward.Add(this, [this] { Reports += "closed;"; });
        Video().Present();
    }

    static Platform::RewardedVideo& Video() { return Platform::RewardedVideo::Current(); }

    std::string Reports;
};

TEST_F(RewardedVideoTest, CountsDownAndRewardsOnceHoweverOftenItWasAskedFor) {
    // Asking again while the video is showing must neither restart the countdown nor earn a second
    // reward.
    Video().Present();
    Wait(2.5);
    EXPECT_TRUE(FindText("3"));
    EXPECT_EQ(Reports, "");

    Wait(10);
    EXPECT_EQ(Reports, "rewarded;");
    EXPECT_FALSE(Find("RewardedVideo"));
}

TEST_F(RewardedVideoTest, ClosingItCostsTheRewardOnlyWhileTheCountdownRuns) {
    Wait(4);
    Tap("RewardedVideo/close");
    EXPECT_EQ(Reports, "closed;");

    Video().Present();
    // Closing after 4 seconds forfeits the reward and after 5.1 it does not, so the countdown ends
    // between them.
    Wait(5.1);
    Tap("RewardedVideo/close");
    Wait(3);
    EXPECT_EQ(Reports, "closed;rewarded;");
}

TEST_F(RewardedVideoTest, NeverReportsToALaterScene) {
    Wait(4);
    ReloadScene();
    EXPECT_FALSE(Find("RewardedVideo"));
    // Runs past the end of the countdown, where a leftover video would report.
    Wait(4);
    EXPECT_EQ(Reports, "");
}

} // namespace
