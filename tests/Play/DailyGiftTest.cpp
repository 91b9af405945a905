/*
 * Checks the daily gift from the opening of a box to the balances in the lobby, and the random
 * draw behind it. The fixture starts in the gift window and notes the balances. The tests of the
 * window then open a box, claim while the test backend holds, fails or refuses the request, and
 * compare the gain.
 */
#include "Engine/Localization.h"
#include "Scripts/Game/Windows/DailyNewRewardWindow/DailyNewRewardWindowController.h"
#include "Support/RewardTest.h"

#include <set>

using namespace Engine;
using Game::Windows::DailyNewRewardWindow::DailyNewRewardWindowController;

namespace {

constexpr char kClaim[] = "ClaimDailyNewRewardHandler";

class DailyGift : public Support::RewardTest {
protected:
    void SetUp() override {
        LaunchIntoDailyGift();
        _before = ProfileBalances();
    }

    /// Opens the box, and gives the amount that it shows.
    int OpenBox(const std::string& number = "0") {
        Tap("DailyNewRewardWindow/box" + number);
        return AmountIn("opened" + number);
    }

    void ExpectLobbyWithGainOf(int amount) {
        WaitForState(StateType::LobbyState);
        EXPECT_FALSE(Find("DailyNewRewardWindow"));
        EXPECT_EQ(ProfileBalances(), BackendBalances());
        // The changes of all currencies are summed, so a test need not know which one the box
        // held: 3 more of any single currency gives 3.
        int gain = 0;
        for (const auto& [code, balance] : ProfileBalances()) {
            gain += balance - _before[code];
        }
        EXPECT_EQ(gain, amount);
    }

private:
    Balances _before;
};

TEST_F(DailyGift, OneBoxOpensAndItsGiftIsAddedWhenTheBackendHasAnswered) {
    EXPECT_FALSE(Find("claim") || Find("claimForVideo"));
    const int amount = OpenBox("2");
    TapAt(CenterOf(Find("box0")));
    EXPECT_FALSE(Find("opened0"));

    Server.Hold(kClaim);
    Tap("claim");
    Step(5);
    EXPECT_FALSE(Find("claim") || Find("claimForVideo"));
    EXPECT_TRUE(Flow().IsIn(StateType::DailyRewardState));

    Server.Restore(kClaim);
    ExpectLobbyWithGainOf(amount);
}

TEST_F(DailyGift, AVideoDoublesItOnceHoweverManyAttemptsItTakes) {
    const int amount = OpenBox();
    Tap("claimForVideo");
    Tap("RewardedVideo/close");
    // The video was closed early, so no claim may have gone out.
    EXPECT_EQ(Server.CountOf(kClaim), 0);

    Server.Fail(kClaim);
    // This video is left to run to its end, so the claim is sent and fails.
    Tap("claimForVideo");
    ASSERT_TRUE(WaitUntil([&] { return bool(FindText(Localization::Translate("progress_claim_failed"))); }));

    Server.Restore(kClaim);
    Tap("claimForVideo");
    ExpectLobbyWithGainOf(2 * amount);
}

TEST_F(DailyGift, OneThatIsRefusedAddsNothingAndLeadsOnToTheLobby) {
    OpenBox();
    Server.Player().SkipDailyGift();
    Tap("claim");
    ExpectLobbyWithGainOf(0);
    EXPECT_TRUE(FindText(Localization::Translate("daily_refused")));
}

TEST_F(DailyGift, EveryCurrencyIsAsLikelyAndKeepsToItsRange) {
    std::map<std::string, std::multiset<int>> draws;
    for (int i = 0; i < 5000; ++i) {
        const auto [code, amount] = DailyNewRewardWindowController::GenerateReward();
        draws[code].insert(amount);
    }
    std::map<std::string, std::pair<int, int>> ranges;
    for (const auto& [code, amounts] : draws) {
        ranges[code] = {*amounts.begin(), *amounts.rbegin()};
        // Five equally likely currencies share 5000 draws: 1000 each, with a standard deviation of
        // about 28. A tolerance of 120 is thus over four deviations wide.
        EXPECT_NEAR(amounts.size(), 1000, 120) << code;
    }
    // Comparing the whole maps also catches a currency that is missing or one too many.
    EXPECT_EQ(ranges,
              decltype(ranges)({{"CN", {50, 99}}, {"EN", {1, 1}}, {"BM", {1, 4}}, {"HN", {1, 4}}, {"FC", {1, 4}}}));
}

} // namespace
