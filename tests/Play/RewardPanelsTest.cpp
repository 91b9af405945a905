/*
 * Checks the panels that hand out rewards for pattern progress and for a new level. The tests open
 * them directly through the window manager, then compare the amounts on screen with the balances
 * in the profile and on the backend. Holding, failing or replacing the server's answer shows how
 * each panel depends on it: the milestone panel stays until its claim is answered, while the level
 * panel closes at once and its grant may come later.
 */
#include "Engine/Localization.h"
#include "Scripts/Game/Windows/LevelUpPanel/LevelUpWindowData.h"
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardPanelData.h"
#include "Support/RewardTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Game::Windows;
using Game::ServerSettings::PlayerProfile;
using testing::ElementsAre;
using testing::IsEmpty;
using Varnholt::DataHolder::BaseData;
using Varnholt::DataHolder::DataHolderManager;

namespace {

// Names of the server calls behind the two panels, used to hold, fail or replace their answers.
constexpr char kClaim[] = "ClaimProgressRewardsHandler";
constexpr char kGrant[] = "GrantLevelRewardsHandler";

class RewardPanels : public Support::RewardTest {
protected:
    // Opens the panel without any progress being made; the percentage alone selects what it
    // offers.
    void OpenMilestone(int percent) {
        Windows().OpenPanel(WindowId::ProgressRewardPanel,
                            std::make_shared<ProgressRewardPanel::ProgressRewardPanelData>(percent));
        Step(3);
    }

    void OpenLevelUp(int level) {
        Windows().OpenPanel(WindowId::LevelUpPanel, std::make_shared<LevelUpPanel::LevelUpWindowData>(level));
        Step(3);
    }

    /// The profile's balances, plus what the milestone panel shows times the factor.
    Balances Promised(int factor) const {
        // Must run while the panel is open and before the claim, because it reads the amounts from
        // the screen and the balances as they are now.
        Balances balances = ProfileBalances();
        for (auto& [code, balance] : balances) {
            balance += factor * AmountIn("ProgressRewardPanel/" + code);
        }
        return balances;
    }

    // The panel's closing marks the arrival of the answer, so the balances are compared after it.
    // The ASSERT leaves this helper, not the calling test.
    void ExpectMilestoneToPay(const Balances& promised) {
        ASSERT_TRUE(WaitUntil([&] { return !Find("ProgressRewardPanel"); }));
        EXPECT_EQ(ProfileBalances(), promised);
        EXPECT_EQ(BackendBalances(), promised);
    }

    // Texts come in the order in which the labels are found, which the tests compare as well.
    std::vector<std::string> LevelRewardTexts() const {
        std::vector<std::string> texts;
        for (const Object& label : FindAll("LevelUpPanel/amount")) {
            texts.push_back(Text(label).GetText());
        }
        return texts;
    }
};

TEST_F(RewardPanels, AMilestonePaysWhatItShowsAndClosesOnlyWithTheAnswer) {
    LaunchIntoLobby();
    // The full milestone shows three amounts and the one at 25% shows one.
    for (const auto [percent, cells] : {std::pair{100, 3u}, {25, 1u}}) {
        OpenMilestone(percent);
        EXPECT_TRUE(FindText(std::to_string(percent) + "% done!"));
        EXPECT_EQ(FindAll("ProgressRewardPanel/amount").size(), cells);
        const Balances promised = Promised(1);

        // While the answer is held, the panel must stay but take away both claim buttons, so that
        // no second claim can be sent.
        Server.Hold(kClaim);
        Tap("ProgressRewardPanel/claim");
        Step(5);
        EXPECT_TRUE(Find("ProgressRewardPanel"));
        EXPECT_FALSE(Find("claim") || Find("claimForVideo"));
        Server.Restore(kClaim);
        ExpectMilestoneToPay(promised);
    }
}

TEST_F(RewardPanels, AMilestoneCanBeClaimedAgainAfterAFailureOrAnUnfinishedVideo) {
    LaunchIntoLobby();
    OpenMilestone(50);
    // Taken before any attempt, with factor 2 for the video. If the failed claim or the unfinished
    // video paid anything, the final balances would be too high.
    const Balances promised = Promised(2);

    Server.Fail(kClaim);
    Tap("ProgressRewardPanel/claim");
    ASSERT_TRUE(WaitUntil([&] { return bool(FindText(Localization::Translate("progress_claim_failed"))); }));
    Server.Restore(kClaim);
    Tap("ProgressRewardPanel/claimForVideo");
    // Closes the video early, which must leave the offer usable. The next one is left to run to
    // its end.
    Tap("RewardedVideo/close");
    Tap("ProgressRewardPanel/claimForVideo");
    ExpectMilestoneToPay(promised);
}

TEST_F(RewardPanels, ALevelsGrantArrivesAfterItsPanelHasClosedAndAddsBoostersOnly) {
    LaunchIntoLobby();
    Balances expected = ProfileBalances();
    // The same amounts that the panel shows below as "x1" and "x2".
    expected["BM"] += 1;
    expected["FC"] += 2;
    // OpenLevelUp merely opens a panel, so the backend's player is prepared separately: one point
    // short of the next level, then one completed pattern.
    Server.Player().SetLevel(1, Profile().ExperienceForNextLevel - 1);
    Server.Player().CompletePatterns(1);

    // The grant stays unanswered until the panel is gone, which shows that the balances do not
    // need the open panel.
    Server.Hold(kGrant);
    OpenLevelUp(2);
    EXPECT_EQ(Text(Find("LevelUpPanel/level")).GetText(), "2");
    EXPECT_THAT(LevelRewardTexts(), ElementsAre("x1", "x2"));
    Tap("LevelUpPanel/ok");
    EXPECT_FALSE(Find("LevelUpPanel"));
    Server.Restore(kGrant);
    Step(3);
    EXPECT_EQ(ProfileBalances(), expected);
    EXPECT_EQ(BackendBalances(), expected);

    // Every granted currency stores the profile, also one that the profile leaves alone.
    int profileStores = 0;
    Service<DataHolderManager>().EventUpdateData.Add(this, [&](const std::shared_ptr<BaseData>& record) {
        // The event also reports other kinds of records. The cast gives null for those, so they
        // add 0.
        profileStores += std::dynamic_pointer_cast<PlayerProfile>(record) != nullptr;
    });
    Server.AnswerWith(kGrant, R"({"Result": {"grantedCurrency": [{"Currency": "HN", "Amount": 2},
                                                                 {"Currency": "CN", "Amount": 50}]}})");
    OpenLevelUp(3);
    Step(3);
    // The answer also grants 50 CN, but the profile must keep its old CN balance. Both currencies
    // still cause a store, hence the count of 2.
    expected["HN"] += 2;
    EXPECT_EQ(ProfileBalances(), expected);
    EXPECT_EQ(profileStores, 2);
}

TEST_F(RewardPanels, ALevelShowsAsManyRewardsAsItHasAndFitAndAFailedGrantAddsNothing) {
    // Level 2 gets four rewards, one more than the panel has room for, and level 3 gets no entry.
    // The data is set before the launch.
    Server.SetTitleData("LevelUpRewards", R"({"Rewards": [{"Level": 2, "Rewards": [{"Type": 0, "Amount": 1},
        {"Type": 1, "Amount": 2}, {"Type": 2, "Amount": 3}, {"Type": 0, "Amount": 4}]}]})");
    Server.Fail(kGrant);
    LaunchIntoLobby();
    const Balances before = ProfileBalances();

    OpenLevelUp(2);
    // The fourth reward, "x4", is left out.
    EXPECT_THAT(LevelRewardTexts(), ElementsAre("x1", "x2", "x3"));
    Tap("LevelUpPanel/ok");
    OpenLevelUp(3);
    EXPECT_THAT(LevelRewardTexts(), IsEmpty());
    Tap("LevelUpPanel/ok");
    // Two panels were opened and closed with the grant failing, and neither changed the profile.
    EXPECT_EQ(ProfileBalances(), before);
}

TEST_F(RewardPanels, OfTwoPanelsOnlyTheOneThatTakesTouchesIsSeen) {
    LaunchIntoLobby();
    OpenMilestone(75);
    OpenLevelUp(2);
    // The lower panel stays open but is fully transparent. Closing the upper one brings its
    // opacity back to 1.
    EXPECT_EQ(Find("ProgressRewardPanel").GetOpacity(), 0);
    EXPECT_EQ(Find("LevelUpPanel").GetOpacity(), 1);

    Tap("LevelUpPanel/ok");
    Step(2);
    EXPECT_EQ(Find("ProgressRewardPanel").GetOpacity(), 1);
}

} // namespace
