/*
 * Plays one scripted visit against the server: start-up calls, two finished patterns, some
 * spending, then a leaderboard page and the player's own rank for two statistics. A single
 * `Player`, built from the sender and the device number, is passed through every stage, so all the
 * calls go out in order over one sender. The two leaderboard readers can also be called alone, to
 * time one kind of read.
 */
#include "Visit.h"

namespace Bench {
namespace {

using Support::Player;

void StartUp(const Player& player) {
    player.Get("GetAccountInfo");
    player.Get("UpdateDisplayName", {{"DisplayName", "Player_1234"}});
    player.Get("UpdateAvatar", {{"Avatar", "7"}});
    player.Get("GetTime");
    player.Get("GetTitleData");
    player.Do("CheckDailyNewRewardHandler");
    player.Get("GetUserData");
    player.Get("GetStatistics");
    player.Get("GetInventory");
    ReadTop21(player, "PatternsCompletedTourney");
    player.Do("ClaimDailyNewRewardHandler", {{"currencyType", "CN"}, {"currencyAmount", 75}});
}

void ColourOnePattern(const Player& player) {
    // Parsed on the first call and shared after that. The language runs this initialisation once,
    // even when several connections reach it together.
    static const auto milestone = R"({"rewards": [{"Type": "CN", "Amount": 7}, {"Type": "BM", "Amount": 1}],
                                      "ForAds": false})"_json;
    // Makes one pattern six calls: four claims, the energy and the completion, with a seventh when
    // the reply reports a new level.
    for (int quarter = 0; quarter < 4; ++quarter) {
        player.Do("ClaimProgressRewardsHandler", milestone);
    }
    player.Do("AddEnergyHandler");
    if (player.Do("PatternCompleteHandler").at("levelUp")) {
        player.Do("GrantLevelRewardsHandler");
    }
}

void Spend(const Player& player) {
    player.Do("UseEnergyHandler");
    player.Get("UpdateUserData", {{"Data", {{"rooms_data", R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":1}]})"}}}});
    player.Do("ByProductHandler", {{"ProductId", "zor_coins_ads"}});
    player.Get("GetInventory");
    player.Get("UpdateUserData", {{"Data", {{"patterns_owned", R"({"PatternsOwned":[30001]})"}}}});
    player.Do("BuyBookItemHandler");
}

} // namespace

void PlayOneVisit(const Support::Sender& sender, int deviceNumber) {
    const Player player(sender, deviceNumber);
    StartUp(player);
    ColourOnePattern(player);
    ColourOnePattern(player);
    Spend(player);
    for (const char* statistic : {"PatternsCompleted", "PatternsCompletedTourney"}) {
        ReadTop21(player, statistic);
        ReadOwnRank(player, statistic);
    }
}

void ReadTop21(const Player& player, const char* statistic) {
    player.Get("GetLeaderboard", {{"Statistic", statistic}, {"Start", 0}, {"Count", 21}});
}

int ReadOwnRank(const Player& player, const char* statistic) {
    // Positions count from zero, so the result is also the number of players ahead.
    return player.Get("GetLeaderboardAroundPlayer", {{"Statistic", statistic}, {"Count", 1}})["Entries"][0]["Position"];
}

} // namespace Bench
