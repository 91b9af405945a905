/*
 * Checks that gifts, milestones, levels and purchases pay what the rules allow and not what a
 * client makes up. ClaimGift, ClaimProgress and Buy return the status of one call, so tests can
 * run through lists of forged claims and expect 409. A daily gift takes two steps: CheckGift lets
 * the backend find it, and then it can be claimed. Balances read afterwards prove what was really
 * paid.
 */
#include "Backend/Support/RulesTest.h"

namespace {

using namespace Support;
using nlohmann::json;

RULES_TEST_SUITE(Rewards);

int ClaimGift(const Player& player, const char* currency, const json& amount) {
    return player.Try("ClaimDailyNewRewardHandler", {{"currencyType", currency}, {"currencyAmount", amount}});
}

// The check leaves its finding in the user data, as the text "True" or "False".
std::string CheckGift(const Player& player) {
    player.Do("CheckDailyNewRewardHandler");
    return player.Get("GetUserData")["Data"]["IsRewardAvailable"];
}

int ClaimProgress(const Player& player, const std::vector<std::pair<std::string, int>>& rewards, bool forAds = false) {
    json list = json::array();
    for (const auto& [currency, amount] : rewards) {
        list.push_back({{"Type", currency}, {"Amount", amount}});
    }
    return player.Try("ClaimProgressRewardsHandler", {{"rewards", list}, {"ForAds", forAds}});
}

int Buy(const Player& player, const char* product) {
    return player.Try("ByProductHandler", {{"ProductId", product}});
}

TEST_P(Rewards, OneGiftOfAnHonestSizeEachDay) {
    const Player player = SignIn();
    // The size is an accepted one, but no check has found a gift yet.
    EXPECT_EQ(ClaimGift(player, "CN", 50), 409);
    EXPECT_EQ(CheckGift(player), "True");

    // CN is accepted at 50 and 198 and refused one below and one above. The last amount is 2^32 +
    // 50, which would turn into a valid 50 if cut to 32 bits.
    const std::pair<const char*, std::uint64_t> forged[] = {
        {"CN", 49}, {"CN", 199}, {"EN", 3}, {"BM", 0}, {"HN", 9}, {"XX", 1}, {"CN", (1ULL << 32) + 50}};
    for (const auto& [currency, amount] : forged) {
        EXPECT_EQ(ClaimGift(player, currency, amount), 409) << currency << amount;
    }
    EXPECT_EQ(ClaimGift(player, "CN", 50.5), 400);
    EXPECT_EQ(ClaimGift(player, "CN", 198), 200);
    EXPECT_EQ(ClaimGift(player, "CN", 198), 409);
    EXPECT_EQ(player.Balance("CN"), 348);

    // Later the same day, and with the clock set back a day, there is no second gift.
    for (const std::int64_t time : {kMonday + kDay - 1, kMonday - kDay}) {
        Now = time;
        EXPECT_EQ(CheckGift(player), "False");
    }
    Now = kMonday + kDay;
    EXPECT_EQ(CheckGift(player), "True");
    EXPECT_EQ(ClaimGift(player, "FC", 8), 200);
    EXPECT_EQ(player.Balance("FC"), 8);
}

TEST_P(Rewards, AGiftCheckedBeforeMidnightAndClaimedAfterItLeavesTheNewDaysGift) {
    const Player player = SignIn();
    Now = kMonday + kDay - 60;
    EXPECT_EQ(CheckGift(player), "True");
    Now = kMonday + kDay + 60;
    // The gift counts for the day of its check, not of its claim, so the new day still has its
    // own: 150 + 50 + 50 is 250.
    EXPECT_EQ(ClaimGift(player, "CN", 50), 200);

    EXPECT_EQ(CheckGift(player), "True");
    EXPECT_EQ(ClaimGift(player, "CN", 50), 200);
    EXPECT_EQ(CheckGift(player), "False");
    EXPECT_EQ(player.Balance("CN"), 250);
}

TEST_P(Rewards, AGiftFoundBeforeAnUpgradeIsClaimedOnce) {
    EXPECT_EQ(CheckGift(SignIn()), "True");
    // Back to the schema of the version before, which did not keep the day of the check.
    Backend::Database(Address).RunOnce("ALTER TABLE players DROP COLUMN checked_gift_day");
    // Without this row the next service takes the schema for the older one and upgrades it again.
    Backend::Database(Address).RunOnce("DELETE FROM schema_versions WHERE version = 2");

    Backend::Service upgraded(Address, Content);
    // Sends to the upgraded service instead of TheService, each request as a batch of one.
    const Player player(
        [&](const Backend::Request& request) {
            return upgraded.Handle(std::array{Backend::TimedRequest{request, Now}}).at(0);
        },
        0);
    EXPECT_EQ(ClaimGift(player, "CN", 50), 200);
    EXPECT_EQ(CheckGift(player), "False");
    Now += kDay;
    EXPECT_EQ(CheckGift(player), "True");
}

TEST_P(Rewards, ExperienceCarriesOverAndEachLevelPaysOnce) {
    const Player player = SignIn();
    // A completion brings 100 experience, and the first fills level 1 exactly. The third makes 200
    // against the 150 that level 2 needs, so level 3 starts with 50.
    const std::tuple<bool, int, int, int> steps[] = {
        {true, 2, 0, 150}, {false, 2, 100, 150}, {true, 3, 50, 200}, {false, 3, 150, 200}};
    int completed = 0;
    for (const auto& [levelUp, level, experience, needed] : steps) {
        EXPECT_EQ(player.Do("PatternCompleteHandler"), json({{"levelUp", levelUp},
                                                             {"newLevel", level},
                                                             {"newExperience", experience},
                                                             {"experienceForNextLevel", needed},
                                                             {"patternsCompleted", ++completed}}));
    }
    EXPECT_EQ(player.Get("GetStatistics")["Statistics"], R"({"CurrentLevel": 3, "CurrentExperience": 150,
        "ExperienceForNextLevel": 200, "PatternsCompleted": 4, "PatternsCompletedTourney": 4,
        "HaveTourneyRewards": 0})"_json);

    // Both levels gained are paid in one grant; asking again finds nothing left.
    EXPECT_EQ(player.Do("GrantLevelRewardsHandler")["grantedCurrency"], R"([{"Currency": "BM", "Amount": 2},
        {"Currency": "HN", "Amount": 3}, {"Currency": "FC", "Amount": 1}])"_json);
    EXPECT_EQ(player.Do("GrantLevelRewardsHandler")["grantedCurrency"], json::array());
    EXPECT_EQ(player.Get("GetInventory")["Currencies"], R"({"CN": 150, "EN": 3, "BM": 2, "HN": 3, "FC": 1})"_json);
}

TEST_P(Rewards, MilestonesPayOnlyWhatTheGameCanDraw) {
    const Player player = SignIn();
    // Among these are an empty list, amounts one outside the accepted CN 5 and 9, a negative one,
    // a currency named twice and four rewards at once.
    const std::vector<std::pair<std::string, int>> forged[] = {
        {},
        {{"BM", 3}},
        {{"CN", 4}},
        {{"CN", 10}},
        {{"EN", 1}},
        {{"BM", 1}, {"HN", -1}},
        {{"BM", 1}, {"BM", 1}},
        {{"BM", 1}, {"CN", 100}},
        {{"BM", 1}, {"HN", 1}, {"FC", 1}, {"CN", 5}},
    };
    for (const auto& rewards : forged) {
        EXPECT_EQ(ClaimProgress(player, rewards), 409) << testing::PrintToString(rewards);
    }
    EXPECT_EQ(ClaimProgress(player, {{"CN", 5}}), 200);
    // ForAds doubles the claim: CN becomes 150 + 5 + 2 * 9 = 173 and BM 2 * 2 = 4.
    EXPECT_EQ(ClaimProgress(player, {{"BM", 2}, {"CN", 9}, {"FC", 1}}, true), 200);
    EXPECT_EQ(player.Get("GetInventory")["Currencies"], R"({"CN": 173, "EN": 3, "BM": 4, "HN": 0, "FC": 2})"_json);
}

TEST_P(Rewards, EachCompletedRoomPaysOnceUpToSix) {
    const Player player = SignIn();
    const auto completeRooms = [&](int count) {
        // One unfinished room stands beside the finished ones and must not count.
        json rooms = {{{"RoomId", count}, {"Completed", false}}};
        for (int id = 0; id < count; ++id) {
            rooms.push_back({{"RoomId", id}, {"Completed", true}});
        }
        player.Get("UpdateUserData", {{"Data", {{"rooms_data", json{{"Rooms", rooms}}.dump()}}}});
    };
    EXPECT_EQ(ClaimProgress(player, {{"CN", 100}}), 409);

    completeRooms(1);
    // Doubled for the ad, so 150 + 200 is 350; the one finished room is then used up.
    EXPECT_EQ(ClaimProgress(player, {{"CN", 100}}, true), 200);
    EXPECT_EQ(ClaimProgress(player, {{"CN", 100}}), 409);
    EXPECT_EQ(player.Balance("CN"), 350);

    completeRooms(9);
    // Nine rooms are complete but six pay in all. The first has paid already, so five more claims
    // bring 350 to 850 and the next gets 409.
    for (int room = 2; room <= 7; ++room) {
        EXPECT_EQ(ClaimProgress(player, {{"CN", 100}}), room <= 6 ? 200 : 409);
    }
    EXPECT_EQ(player.Balance("CN"), 850);
}

TEST_P(Rewards, BalancesNeitherGoBelowZeroNorOverflow) {
    const Player player = SignIn();
    for (const int status : {200, 200, 200, 409}) {
        EXPECT_EQ(player.Try("UseEnergyHandler"), status);
    }
    EXPECT_EQ(player.Try("AddEnergyHandler"), 200);
    EXPECT_EQ(player.Try("BuyBookItemHandler"), 200);
    EXPECT_EQ(player.Try("BuyBookItemHandler"), 409);
    EXPECT_EQ(Buy(player, "energy_pack_1"), 409);
    EXPECT_EQ(Buy(player, "energy_pack_3"), 409);

    for (int video = 0; video < 25; ++video) {
        EXPECT_EQ(Buy(player, "zor_coins_ads"), 200);
    }
    EXPECT_EQ(Buy(player, "energy_pack_1"), 200);
    EXPECT_EQ(player.Balance("EN"), 6);
    EXPECT_EQ(Buy(player, "energy_pack_2"), 200);
    EXPECT_EQ(player.Balance("EN"), 31);
    EXPECT_EQ(player.Balance("CN"), 50);

    // Puts all balances two below 2147483647, the 32-bit maximum. The coins would suffice, but the
    // energy has no room, so the purchase is refused and its price is not taken.
    Backend::Database(Address).RunOnce("UPDATE balances SET amount = 2147483645");
    EXPECT_EQ(Buy(player, "energy_pack_1"), 409);
    EXPECT_EQ(player.Balance("CN"), 2147483645);
}

} // namespace
