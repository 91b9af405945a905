/*
 * Checks the weekly tourney around its reset: the countdown, the look for a prize a minute after
 * it, and the conditions under which the tourney is unavailable. Players and failures are set on
 * the server before or after the launch, depending on which reads they should affect.
 * LaunchBeforeReset then places the backend's clock just before kReset and collects each tick in
 * Countdown. The counts of server calls tell the reads of the launch from those of the later
 * check.
 */
#include "Scripts/Game/Managers/TimerManager.h"
#include "Scripts/Game/Managers/TourneyManager.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace std::chrono;
using namespace testing;
using Backend::LeaderboardEntry;

namespace {

// Midnight UTC at the start of a Monday.
constexpr sys_days kReset = 2025y / March / 17;

class TourneyClock : public Support::GameTest {
protected:
    /// The player leads.
    void Enter(int players) {
        // Two patterns against one for each rival put the player first. Enter(5) adds four rivals,
        // because the player is the fifth.
        Server.Player().CompletePatterns(2);
        AddRivals(players - 1);
    }

    void AddRivals(int count) {
        for (int rival = 0; rival < count; ++rival) {
            Server.AddRival("Rival", 1);
        }
    }

    /// Only the backend's clock is that late, so the countdown is right only if it follows the backend.
    void LaunchBeforeReset(seconds left) {
        // MoveClock takes a distance, not a time, so the server's present time is subtracted. With
        // 20 seconds left the clock lands on 23:59:40 of 16 March.
        Server.MoveClock(kReset.time_since_epoch() - left - seconds(Server.Now()));
        LaunchIntoLobby();
        Service<TourneyManager>().EventOnSecondUpdated.Add(this, [this](TimeSpan time) { Countdown.push_back(time); });
    }

    /// Holds the game up this long, while the backend's clock goes on.
    void Skip(seconds time) {
        // No tick comes while the game is stalled. The wait afterwards is longer than a second, so
        // at least one tick reports the new time.
        Stall(duration<double>(time).count());
        Wait(1.5);
    }

    /// The player sets the device's clock, which leaves the backend's as it was.
    void SetDeviceClockAhead(seconds time) {
        Clock::Set(Clock::Now() + time);
        // The server's time moves along with Clock, so the same step is taken back from it.
        Server.MoveClock(-time);
    }

    void ExpectUnavailable() {
        // Cleared first, so that an empty list after 1.1 seconds means the ticks have stopped.
        Countdown.clear();
        Service<TourneyManager>().TryToShowTourneyWindow();
        Wait(1.1);
        EXPECT_TRUE(FindText(ScriptLocalization::tourney_prepare()));
        EXPECT_THAT(Countdown, IsEmpty());
    }

    std::vector<TimeSpan> Countdown;
};

TEST_F(TourneyClock, CountsDownToTheResetAndLooksForThePrizeAMinuteLater) {
    Enter(5);
    LaunchBeforeReset(20s);
    Wait(3.1);
    ASSERT_THAT(Countdown, SizeIs(3));
    // The launch itself uses up part of the 20 seconds, hence a range instead of an exact value.
    EXPECT_THAT(Countdown.front(), AllOf(Gt(17s), Lt(20s)));
    EXPECT_EQ(round<seconds>(Countdown[0] - Countdown[2]), 2s);

    // The backend has reset, and the next tourney has begun, but the minute is not over. The tourney is over all the
    // same, and its window goes.
    Service<TourneyManager>().TryToShowTourneyWindow();
    ASSERT_TRUE(WaitUntil([this] { return static_cast<bool>(Find("TourneyWindow")); }, 3));
    // About 3 seconds have passed, and up to 3 more for the window. With 60 and 1.5 on top, the
    // clock stands roughly 45 to 50 seconds after the reset, still within the minute.
    Skip(60s);
    // These join after the reset, so a lack of players cannot be why the tourney is unavailable
    // below.
    AddRivals(5);
    EXPECT_LT(Countdown.back(), 0s);
    EXPECT_FALSE(Find("TourneyWindow"));
    ExpectUnavailable();
    EXPECT_EQ(Profile().HaveTourneyRewards, 0);
    EXPECT_EQ(Server.CountOf("GetStatistics"), 1);

    // Changed on the server only. The profile can show 777 only if the prize check reads the
    // currencies again.
    Server.Player().SetBalance("CN", 777);
    Skip(20s);
    EXPECT_EQ(Profile().HaveTourneyRewards, 1);
    EXPECT_EQ(Profile().CoinsAmount, 777);

    Wait(2);
    // The next reset is a week after the last, and rounding to days hides the minute or so already
    // gone.
    EXPECT_EQ(round<days>(Countdown.back()), days(7));
    EXPECT_EQ(Server.CountOf("GetStatistics"), 2);
}

TEST_F(TourneyClock, KeepsToTheBackendsTimeWhenTheDeviceClockIsSetAWeekAhead) {
    Enter(5);
    LaunchBeforeReset(1h);
    SetDeviceClockAhead(days(7));
    Wait(5);

    EXPECT_LT(abs(Service<TimerManager>().Now() - DateTime(seconds(Server.Now()))), 2s);
    // Had the countdown followed the device, a week ahead, the reset would already lie behind it.
    EXPECT_THAT(Countdown, AllOf(SizeIs(Ge(4)), Each(Gt(59min))));
    EXPECT_EQ(Server.CountOf("GetStatistics"), 1);
    EXPECT_EQ(Server.CountOf("GetLeaderboard"), 1);
    EXPECT_EQ(Server.CountOf("GetInventory"), 1);
    Service<TourneyManager>().TryToShowTourneyWindow();
    EXPECT_TRUE(WaitUntil([this] { return static_cast<bool>(Find("TourneyWindow")); }, 3));
}

// The numbers include the one read made by the launch, and a failed call counts too. So 1 means
// that the check after the reset did not make that call, and 2 that it did.
struct FailedCheck {
    std::string Failing;
    int LeaderboardReads;
    int InventoryReads;
};

class TourneyWinnerCheck : public TourneyClock, public WithParamInterface<FailedCheck> {};

TEST_P(TourneyWinnerCheck, StopsTheCountdownWhenAReadFails) {
    Enter(5);
    LaunchBeforeReset(20s);
    // Set after the launch, so the first reads succeed and only the check after the reset meets
    // the failure.
    Server.Fail(GetParam().Failing);
    // 90 seconds from 20 before the reset reach 70 after it, past the minute at which the check
    // runs.
    Skip(90s);
    ExpectUnavailable();
    EXPECT_EQ(Server.CountOf("GetStatistics"), 2);
    EXPECT_EQ(Server.CountOf("GetLeaderboard"), GetParam().LeaderboardReads);
    EXPECT_EQ(Server.CountOf("GetInventory"), GetParam().InventoryReads);
}

// Without the statistics the check ends there; without the leaderboard it still refreshes the currencies.
INSTANTIATE_TEST_SUITE_P(, TourneyWinnerCheck,
                         Values(FailedCheck{"GetStatistics", 1, 1}, FailedCheck{"GetLeaderboard", 2, 2}),
                         [](const auto& info) { return info.param.Failing; });

TEST_F(TourneyClock, NeedsFivePlayers) {
    Enter(4);
    LaunchBeforeReset(1h);
    ExpectUnavailable();
}

TEST_F(TourneyClock, NeedsTheLeaderboard) {
    Enter(5);
    // Set before the launch, so that the very first read of the leaderboard fails.
    Server.Fail("GetLeaderboard");
    LaunchBeforeReset(1h);
    ExpectUnavailable();
    EXPECT_EQ(CountLogged("--- Error --- the line is down"), 1);
}

TEST_F(TourneyClock, NeedsTheTitleDataToAllowIt) {
    Enter(5);
    Server.SetTitleData("GeneralGameSettings", R"({"TourneyAvailable": false})");
    LaunchBeforeReset(1h);
    ExpectUnavailable();
}

using RankingRead = TourneyClock;

TEST_F(RankingRead, AddsThePlayersEntryOnlyWhenItIsOutsideTheTop) {
    AddRivals(22);
    LaunchIntoLobby();
    const auto read = [this] { return Await(ReadRanking(kPatternsCompletedStatistic)); };
    const auto isPlayerAt = [](int position) {
        return AllOf(Field(&LeaderboardEntry::PlayerId, Locator().UserId),
                     Field(&LeaderboardEntry::Position, position));
    };

    // Positions count from 0. The 22 rivals hold 0 to 21, and the player, with nothing completed,
    // holds 22. The top list ends after 21 entries, so the player's own comes separately.
    EXPECT_THAT(read(), Optional(FieldsAre(SizeIs(21), Optional(isPlayerAt(22)))));
    Server.Fail("GetLeaderboardAroundPlayer");
    EXPECT_FALSE(read());

    Server.Player().CompletePatterns(2);
    EXPECT_THAT(read(), Optional(FieldsAre(Contains(isPlayerAt(0)), Eq(std::nullopt))));
    Server.Fail("GetLeaderboard");
    EXPECT_FALSE(read());
}

} // namespace
