/*
 * Tests the claiming of progress rewards from the click to the balances kept by the game and by
 * the backend. SetUp launches into the lobby and turns the manager's two events into words in
 * Outcomes. Each test then claims a reward, lets frames or time pass for the answer, and compares
 * the outcomes and the balances on both sides.
 */
#include "Engine/Localization.h"
#include "Scripts/Game/Managers/ProgressRewardManager.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;
using Game::Managers::ProgressRewardManager;
using Game::Managers::RewardSet;

namespace {

const RewardSet kBombsAndCoins{{"BM", 2}, {"CN", 7}};

class ProgressRewards : public Support::GameTest {
protected:
    void SetUp() override {
        LaunchIntoLobby();
        Rewards().EventOnRewardClaimed.Add(this, [this](const RewardSet& rewards, bool forAds) {
            // Holds for a doubled claim as well: the event carries the reward as clicked, and the
            // doubling shows only in the balances.
            EXPECT_EQ(rewards, kBombsAndCoins);
            Outcomes.emplace_back(forAds ? "doubled" : "claimed");
        });
        Rewards().EventOnClaimFailed.Add(this, [this] { Outcomes.emplace_back("failed"); });
    }

    static ProgressRewardManager& Rewards() { return Service<ProgressRewardManager>(); }
    bool ShowsFailure() const { return !!FindText(Engine::Localization::Translate("progress_claim_failed")); }

    void ExpectBalances(int bombs, int coins) {
        // The game's copy and the backend's must agree; comparing them as pairs prints both
        // currencies when one is off.
        EXPECT_EQ(std::pair(Profile().BombsAmount, Profile().CoinsAmount), std::pair(bombs, coins));
        EXPECT_EQ(std::pair(Server.Player().Balance("BM"), Server.Player().Balance("CN")), std::pair(bombs, coins));
    }

    std::vector<std::string> Outcomes;
};

TEST_F(ProgressRewards, TheBackendAcceptsEveryDraw) {
    // The handler from SetUp expects one fixed reward and would fail on random ones. With it gone,
    // Outcomes can receive only failures, so it has to stay empty.
    Rewards().EventOnRewardClaimed.RemoveAll(this);
    std::set<std::pair<std::string, int>> drawn;
    for (int round = 0; round < 12; ++round) {
        for (const auto& [progress, count] : {std::pair{25, 1}, {50, 2}, {75, 2}, {100, 3}}) {
            const RewardSet rewards = Rewards().GetRandomCurrencyId(Rewards().GetRewardsAmount(progress));
            std::set<std::string> codes;
            for (const auto& [code, amount] : rewards) {
                codes.insert(code);
                drawn.emplace(code, amount);
            }
            ASSERT_THAT(rewards, SizeIs(count));
            // As many distinct codes as rewards means that no currency was drawn twice in one set.
            ASSERT_THAT(codes, SizeIs(count));
            ASSERT_TRUE(Rewards().OnClaimClick(rewards, false, progress));
            // Lets the claim finish, because another one is turned down while the first is under
            // way.
            Step(2);
        }
    }
    EXPECT_THAT(Outcomes, IsEmpty());
    // Two amounts of each of the three boosters, and five of coins.
    EXPECT_THAT(drawn, SizeIs(11));
    EXPECT_EQ(Profile().HintAmount, Server.Player().Balance("HN"));
    EXPECT_EQ(Profile().FinishColorAmount, Server.Player().Balance("FC"));
}

TEST_F(ProgressRewards, ADoubleTapPaysOnce) {
    EXPECT_TRUE(Rewards().OnClaimClick(kBombsAndCoins, false, 50));
    // Refused although it asks for the doubled reward. The balances show a single payment: 0 + 2
    // bombs and 150 + 7 coins.
    EXPECT_FALSE(Rewards().OnClaimClick(kBombsAndCoins, true, 50));
    Step(3);

    EXPECT_THAT(Outcomes, ElementsAre("claimed"));
    ExpectBalances(2, 157);
}

TEST_F(ProgressRewards, AVideoClosedEarlyGrantsNothingAndOneWatchedDoubles) {
    Rewards().OnClaimClick(kBombsAndCoins, true, 50);
    Tap("RewardedVideo/close");
    Wait(0.5);
    // Closing the video counts as a failed claim, yet the player chose it and sees no error text.
    EXPECT_FALSE(ShowsFailure());
    ExpectBalances(0, 150);

    Rewards().OnClaimClick(kBombsAndCoins, true, 50);
    ASSERT_TRUE(WaitUntil([this] { return Outcomes.size() == 2; }));
    EXPECT_THAT(Outcomes, ElementsAre("failed", "doubled"));
    // Twice the reward on top of the start: 0 + 2 * 2 bombs and 150 + 2 * 7 coins.
    ExpectBalances(4, 164);
}

TEST_F(ProgressRewards, ARefusedClaimGrantsNothingAndSaysSo) {
    Rewards().OnClaimClick({{"CN", 100}}, false, 100);
    Wait(0.5);
    EXPECT_TRUE(ShowsFailure());
    ExpectBalances(0, 150);

    // A refusal must also end the pending claim, or this valid one would be turned down as a
    // double tap.
    Rewards().OnClaimClick(kBombsAndCoins, false, 50);
    Step(2);
    EXPECT_THAT(Outcomes, ElementsAre("failed", "claimed"));
}

TEST_F(ProgressRewards, AClaimMadeAtTheLastMomentReachesTheBackend) {
    Rewards().OnClaimClick(kBombsAndCoins, false, 50);
    // No frame passes after the click, so the claim has to get out during the click or while
    // quitting. The balances below come from a fresh launch.
    Quit();
    LaunchIntoLobby();
    ExpectBalances(2, 157);
}

} // namespace
