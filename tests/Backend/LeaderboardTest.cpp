/*
 * Checks ranking, the weekly tourney and its prizes by letting named players complete patterns in
 * a chosen order. Play takes that order as a string of letters, Page and Around ask for entries,
 * and Describe turns an answer into a short text to compare. The order of the letters matters,
 * since it decides between equal scores. Tests move Now past the reset at kMonday + kWeek by hand.
 */
#include "Backend/Service/Leaderboard.h"

#include "Backend/Support/RulesTest.h"

#include <fmt/format.h>

namespace {

using namespace Support;
using nlohmann::json;

constexpr const char* kAllTime = "PatternsCompleted";
constexpr const char* kTourney = "PatternsCompletedTourney";

RULES_TEST_SUITE(Leaderboards);

/// Names the players A, B, C and so on, and lets them score in the order of the letters.
std::vector<Player> Play(std::vector<Player> players, std::string_view scorers) {
    for (char name = 'A'; const Player& player : players) {
        player.Get("UpdateDisplayName", {{"DisplayName", std::string(1, name++)}});
    }
    for (const char name : scorers) {
        players.at(name - 'A').Do("PatternCompleteHandler");
    }
    return players;
}

/// "0:B3" is B, at position 0 with 3 points.
std::string Describe(const json& answer) {
    std::vector<std::string> entries;
    for (const json& entry : answer.at("Entries")) {
        entries.push_back(fmt::format("{}:{}{}", entry["Position"].get<int>(), entry["DisplayName"].get<std::string>(),
                                      entry["Value"].get<int>()));
    }
    return fmt::format("{}", fmt::join(entries, " "));
}

json Page(const Player& player, const char* statistic, int start = 0, int count = 21) {
    return player.Get("GetLeaderboard", {{"Statistic", statistic}, {"Start", start}, {"Count", count}});
}

std::string Around(const Player& player, int count) {
    return Describe(player.Get("GetLeaderboardAroundPlayer", {{"Statistic", kAllTime}, {"Count", count}}));
}

TEST_P(Leaderboards, EqualScoresRankByWhoReachedThemFirst) {
    // C gets its second point at the fifth completion and A at the sixth, so C ranks above A;
    // likewise D, second to score, stands above E, seventh. F has no points and is left off the
    // page.
    const auto players = Play({SignIn(0), SignIn(1), SignIn(2), SignIn(3), SignIn(4), SignIn(5)}, "ADCBCAEBB");
    EXPECT_EQ(Describe(Page(players[0], kAllTime)), "0:B3 1:C2 2:A2 3:D1 4:E1");
    EXPECT_EQ(Describe(Page(players[0], kAllTime, 2, 2)), "2:A2 3:D1");
    EXPECT_EQ(Describe(Page(players[0], kAllTime, 5)), "");
    EXPECT_FALSE(Page(players[0], kAllTime).contains("NextReset"));

    // The player is in the middle where there is room; at an end the window shifts instead of
    // shrinking, so B at 0 sees 0 to 2. F still gets a position, behind the scorers.
    EXPECT_EQ(Around(players[0], 1), "2:A2");
    EXPECT_EQ(Around(players[0], 3), "1:C2 2:A2 3:D1");
    EXPECT_EQ(Around(players[1], 3), "0:B3 1:C2 2:A2");
    EXPECT_EQ(Around(players[4], 3), "2:A2 3:D1 4:E1");
    EXPECT_EQ(Around(players[5], 2), "4:E1 5:F0");
}

TEST_P(Leaderboards, PositionsHoldAcrossBlocksOfArrivals) {
    const auto players = Play({SignIn(0), SignIn(1), SignIn(2), SignIn(3)}, "A");
    // Moves the arrival counter to three short of a block's size, so the next scores reach the
    // boundary without a whole block being played first.
    Backend::Database(Address).RunOnce(
        fmt::format(fmt::runtime(Cluster ? "SELECT setval('scores_arrival_seq', {})"
                                         : "UPDATE sqlite_sequence SET seq = {} WHERE name = 'scores'"),
                    Backend::Leaderboard::kArrivalsPerBlock - 3));
    Play(players, "BCD");
    EXPECT_EQ(Around(players[1], 1), "1:B1");
    EXPECT_EQ(Around(players[2], 1), "2:C1");
    EXPECT_EQ(Around(players[3], 1), "3:D1");
    // The second point lifts B to position 0 and A falls to 1, while D keeps its place.
    Play(players, "B");
    EXPECT_EQ(Around(players[0], 1), "1:A1");
    EXPECT_EQ(Around(players[3], 1), "3:D1");
}

TEST_P(Leaderboards, TheTourneyPaysItsWinnersOnMonday) {
    // E reaches two points before C, so E wins and C is second. HaveTourneyRewards gives the place
    // won, or 0 for no prize.
    const auto players = Play({SignIn(0), SignIn(1), SignIn(2), SignIn(3), SignIn(4)}, "ABCDEEC");
    Now = kMonday + kWeek - 1;
    EXPECT_EQ(Page(players[0], kTourney)["NextReset"], kMonday + kWeek);
    EXPECT_EQ(players[4].Try("ClaimTourneyRewards"), 409);

    ++Now;
    EXPECT_EQ(Page(players[0], kTourney), json({{"Entries", json::array()}, {"NextReset", kMonday + 2 * kWeek}}));
    EXPECT_EQ(Describe(Page(players[0], kAllTime, 0, 2)), "0:E2 1:C2");
    EXPECT_EQ(players[4].Statistic("HaveTourneyRewards"), 1);
    EXPECT_EQ(players[2].Statistic("HaveTourneyRewards"), 2);
    EXPECT_EQ(players[0].Statistic("HaveTourneyRewards"), 0) << "third place has no prize";

    EXPECT_EQ(players[4].Try("ClaimTourneyRewards"), 200);
    EXPECT_EQ(players[4].Try("ClaimTourneyRewards"), 409);
    EXPECT_EQ(players[4].Balance("BM"), 9);

    // A second prize waits behind one that was never claimed.
    Play(players, "CABDE");
    Now += kWeek;
    // C was second in the first week and is first in this one; the older prize is shown and
    // claimed first.
    for (const int place : {2, 1}) {
        EXPECT_EQ(players[2].Statistic("HaveTourneyRewards"), place);
        players[2].Do("ClaimTourneyRewards");
    }
    EXPECT_EQ(players[2].Balance("HN"), 4);
    EXPECT_EQ(players[2].Balance("BM"), 9);
}

TEST_P(Leaderboards, FourPlayersWinNothing) {
    // Five sign in but E does not score, so four took part and even A with two points wins
    // nothing.
    const auto players = Play({SignIn(0), SignIn(1), SignIn(2), SignIn(3), SignIn(4)}, "ABCDA");
    Now += kWeek;
    EXPECT_EQ(players[0].Statistic("HaveTourneyRewards"), 0);
    EXPECT_EQ(players[0].Statistic(kTourney), 0);
}

TEST_P(Leaderboards, AResetInTheMiddleOfABatchFallsBetweenItsRequests) {
    const auto players = Play({SignIn(0), SignIn(1), SignIn(2), SignIn(3), SignIn(4)}, "ABCDE");
    const Backend::Request complete{Backend::Method::Post, "/v1/ExecuteFunction", players[3].Token(),
                                    R"({"Name": "PatternCompleteHandler"})"};
    Now = kMonday + kWeek;
    // D's first completion falls in the old week and wins it with two points; the second opens the
    // new week with one. Judged by a single time, both would land in the same week and the checks
    // below would fail.
    TheService.Handle(std::array<Backend::TimedRequest, 2>{{{complete, Now - 1}, {complete, Now}}});
    EXPECT_EQ(players[3].Statistic("HaveTourneyRewards"), 1);
    EXPECT_EQ(players[3].Statistic(kTourney), 1);
}

} // namespace
