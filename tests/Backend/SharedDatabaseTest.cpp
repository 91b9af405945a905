/*
 * Races sixteen callers against two servers that share one PostgreSQL and one clock, to show that
 * what one server does holds for the other. SignInRacers spreads the racers over both servers, as
 * one shared account or as many, and Race lets them all call the same function at once and counts
 * the statuses. The tests compare those counts with the exact number of calls that may succeed,
 * then check balances or standings. Moving Now takes both servers to another day or week together.
 */
#include "Backend/Support/Fixtures.h"
#include "Backend/Support/Player.h"
#include "Backend/Support/PostgresCluster.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace {

using namespace Support;
using testing::ElementsAre;
using testing::Pair;

/// Two servers on one PostgreSQL.
class TwoServers : public testing::Test {
protected:
    static constexpr int kRacers = 16;

    TwoServers() {
        // Even creating the schema is a race.
        auto first = std::async(std::launch::async, [this] { Start(0); });
        Start(1);
        // Waits for the first server and rethrows here whatever its start threw.
        first.get();
    }

    Player SignIn(int deviceNumber, int server = 0) { return {ConnectTo(_servers[server]->Address()), deviceNumber}; }

    /// Signs the racers in at once, half at each server, on `devices` different devices.
    std::vector<Player> SignInRacers(int devices) {
        // With one device all sixteen racers are the same player, eight at each server. With
        // sixteen devices each is a player of its own.
        return AllAtOnce([&](int racer) { return SignIn(racer % devices, racer % 2); });
    }

    /// How often each status came back.
    static std::map<int, int> Race(const std::vector<Player>& racers, const std::string& function,
                                   const nlohmann::json& parameter = nullptr) {
        std::map<int, int> counts;
        for (const int status : AllAtOnce([&](int racer) { return racers[racer].Try(function, parameter); })) {
            ++counts[status];
        }
        return counts;
    }

    // Cluster and Now are declared before the servers, so they are destroyed after them and
    // outlast the servers' use of them.
    PostgresCluster Cluster;
    // Atomic because the servers read it from their threads while a test moves it.
    std::atomic<std::int64_t> Now = kMonday;

private:
    void Start(int server) {
        _servers[server].emplace(Cluster.Url(), [this] { return Now.load(); });
    }

    template <class Action, class Outcome = std::invoke_result_t<Action, int>>
    static std::vector<Outcome> AllAtOnce(Action action) {
        // Holds each racer until all have arrived. This needs a real thread for each, since a
        // deferred task would wait for others that had not begun.
        std::latch start(kRacers);
        // Declared after the latch, so that if a get() throws, the futures wait for their threads
        // before the latch goes away.
        std::vector<std::future<Outcome>> running;
        for (int racer = 0; racer < kRacers; ++racer) {
            running.push_back(std::async(std::launch::async, [&, racer] {
                start.arrive_and_wait();
                return action(racer);
            }));
        }
        std::vector<Outcome> outcomes;
        for (auto& racer : running) {
            outcomes.push_back(racer.get());
        }
        return outcomes;
    }

    std::array<std::optional<RunningServer>, 2> _servers;
};

TEST_F(TwoServers, RacingClaimsGrantOneGiftAndRacingPurchasesNeverOverdraw) {
    const auto racers = SignInRacers(1);
    for (int day = 0; day < 5; ++day, Now += kDay) {
        racers[0].Do("CheckDailyNewRewardHandler");
        EXPECT_THAT(Race(racers, "ClaimDailyNewRewardHandler", {{"currencyType", "CN"}, {"currencyAmount", 100}}),
                    ElementsAre(Pair(200, 1), Pair(409, kRacers - 1)));
    }
    // All racers share this account, and a gift granted twice would push the balance past 650.
    EXPECT_EQ(racers[1].Balance("CN"), 650);

    // Six purchases take the balance from 650 to 50, which is 100 apiece, and the 50 left cannot
    // pay for a seventh.
    EXPECT_THAT(Race(racers, "BuyBookItemHandler"), ElementsAre(Pair(200, 6), Pair(409, kRacers - 6)));
    EXPECT_EQ(racers[1].Balance("CN"), 50);
}

TEST_F(TwoServers, ATourneyIsSettledOnce) {
    const auto racers = SignInRacers(kRacers);
    for (int round = 0; round < 3; ++round) {
        EXPECT_THAT(Race(racers, "PatternCompleteHandler"), ElementsAre(Pair(200, kRacers)));
    }
    // Puts this player ahead with four completions against three for each of the others.
    racers[5].Do("PatternCompleteHandler");

    // A second settlement would wipe the first points of the new week, or pay for them.
    Now += kWeek;
    EXPECT_THAT(Race(racers, "PatternCompleteHandler"), ElementsAre(Pair(200, kRacers)));
    std::set<int> positions;
    for (const Player& racer : racers) {
        const auto own =
            racer.Get("GetLeaderboardAroundPlayer", {{"Statistic", "PatternsCompletedTourney"}, {"Count", 1}});
        EXPECT_EQ(own["Entries"][0]["Value"], 1);
        positions.insert(own["Entries"][0]["Position"].get<int>());
    }
    // Sixteen different positions with 15 as the highest mean that the places 0 to 15 are each
    // held once, with no ties.
    EXPECT_EQ(positions.size(), kRacers);
    EXPECT_EQ(*positions.rbegin(), kRacers - 1);

    EXPECT_THAT(Race(racers, "ClaimTourneyRewards"), ElementsAre(Pair(200, 2), Pair(409, kRacers - 2)));
    // A reward is paid once, so the two who succeeded before are now refused as well.
    EXPECT_THAT(Race(racers, "ClaimTourneyRewards"), ElementsAre(Pair(409, kRacers)));
    EXPECT_EQ(racers[5].Balance("BM"), 9);
}

TEST_F(TwoServers, NoCallFailsAfterTheDatabaseHasRestarted) {
    const auto racers = SignInRacers(1);
    Cluster.Restart();
    EXPECT_THAT(Race(racers, "AddEnergyHandler"), ElementsAre(Pair(200, kRacers)));
    // Each call adds one to the 3 at the start. A total of 19 shows that no grant was lost or made
    // twice around the restart.
    EXPECT_EQ(racers[0].Balance("EN"), 3 + kRacers);
}

} // namespace
