/*
 * Checks the tourney and leaderboard windows by opening them from the lobby and reading back what
 * they show as plain strings. LaunchAt ranks the player on the test server before the game starts,
 * Open taps a lobby button, and Describe flattens a podium step or row into one comparable line.
 * The first tests compare places, medals, prizes and scroll positions. Later ones cover the reset
 * of the tourney with its reward, unusual server answers, and failed or late reads in both
 * windows. The countdown text is tested on its own, without launching the game.
 */
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/RecyclingList.h"
#include "Scripts/Game/Windows/TourneyWindow/TourneyWindowView.h"
#include "Support/GameTest.h"
#include "Support/Standings.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::chrono;
using namespace testing;

namespace {

// The tourney ends at this midnight UTC. The reset test sets the server's clock relative to it, so
// the result does not depend on the day of the run.
constexpr sys_days kReset = 2025y / March / 17;

/// The texts that an item shows, after a star when it is highlighted: "* | 4 | Me | Stitched: 1".
std::string Describe(const Object& item) {
    std::string texts;
    for (const Object& child : item.GetChildren()) {
        std::string text;
        // A hidden child is skipped with everything below it, so a spare medal or prize label does
        // not get into the text.
        if (!child.IsActive()) {
            continue;
        }
        // A face in any colour but opaque white counts as the highlight. It yields the star, and a
        // white face yields nothing.
        if (child.GetName() == "face") {
            text = Image(child).GetColor() == Color{1, 1, 1, 1} ? "" : "*";
        } else if (child.Has("textFormat")) {
            // The "medal " prefix tells a place shown on a medal from a plain place number, so
            // "medal 3" and "3" cannot be confused.
            text = (child.GetName() == "medal" ? "medal " : "") + Text(child).GetText();
        } else {
            text = Describe(child);
        }
        // An empty text brings no separator with it. "4" followed by a white face and "Me" gives
        // "4 | Me".
        texts += texts.empty() || text.empty() ? text : " | " + text;
    }
    return texts;
}

class Rankings : public Support::GameTest {
protected:
    // Place counts from 1 and includes the player: LaunchAt(2, 5) makes four rivals and puts the
    // player second. The ranking is set up before the launch.
    void LaunchAt(int place, int players) {
        Server.ServeOverHttp();
        Support::RankPlayer(Server, place, players);
        LaunchIntoLobby();
    }

    void Open(const std::string& button) {
        Tap("LobbyNewWindow/" + button);
        Wait(0.3);
    }

    // One string for each winner found, so the vector is shorter than three when fewer winners are
    // shown.
    std::vector<std::string> Podium() {
        std::vector<std::string> steps;
        std::ranges::transform(FindAll("winner"), std::back_inserter(steps), Describe);
        return steps;
    }

    /// Swipes the list by finger until it stands at its end, or at its top.
    void SwipeList(bool towardEnd) {
        const Vector2 center = CenterOf(Find("list"));
        // The finger travels from center - reach to center + reach, 500 units in y per swipe. A
        // positive y moves the list on toward its end.
        const Vector2 reach{0, towardEnd ? 250.f : -250.f};
        for (int swipe = 0; swipe < 8; ++swipe) {
            Drag(center - reach, center + reach);
            Wait(0.2);
        }
        // Gives the list time to come to rest before its rows are read.
        Wait(1.5);
    }

    Engine::Ref<RecyclingList> List() { return Find("list").GetComponent<RecyclingList>(); }
    /// Empty for a row that is out of view.
    std::string Row(int index) { return Describe(List()->GetShownCell(index)); }
    std::string Timer() { return Text(Find("timer")).GetText(); }
};

// With five players the first three stand on the podium and the other two fill the list, so row 0
// is place 4.
TEST_F(Rankings, TheTourneyShowsAWinnerOnThePodiumWithThePrizes) {
    LaunchAt(2, 5);
    Open("tourney");
    EXPECT_THAT(Podium(), ElementsAre("medal 1 | Rival 1 | Stitched: 2 | 10 | 10 | 5",
                                      "* | medal 2 | Me | Stitched: 1 | 6 | 6 | 3",
                                      "medal 3 | Rival 3 | Stitched: 1 | 3 | 3 | 1"));
    EXPECT_THAT(FindAll("winner/rays"), SizeIs(1));
    EXPECT_EQ(List()->GetCount(), 2);
    EXPECT_EQ(Row(0), "4 | Rival 4 | Stitched: 1");
    EXPECT_FALSE(Find("ownRow"));
    EXPECT_FALSE(Find("spinner"));
}

// List rows start at place 4, so place 8 is row 8 - 4 = 4. Position 0, within one unit, means that
// the list has scrolled until this row is where the first row normally stands. The player is in
// the list, so no separate row is shown.
TEST_F(Rankings, TheTourneyScrollsToThePlayersRow) {
    LaunchAt(8, 16);
    Open("tourney");
    EXPECT_EQ(Row(4), "* | 8 | Me | Stitched: 1");
    EXPECT_NEAR(List()->GetPositionInView(4), 0, 1);
    EXPECT_FALSE(Find("ownRow"));
}

TEST_F(Rankings, APlayerOutsideTheListGetsARowBelowIt) {
    LaunchAt(23, 23);
    // Both lists stop at place 21. The leaderboard shows all 21 places as rows, while the tourney
    // has three of them on the podium and keeps 18. Place 23 lies beyond either list and appears
    // in ownRow.
    for (const auto& [button, rows] : {std::pair{"tourney", 18}, {"leaderboard", 21}}) {
        Open(button);
        EXPECT_EQ(Describe(Find("ownRow")), "* | 23 | Me | Stitched: 1");
        EXPECT_EQ(List()->GetCount(), rows);
        SwipeList(true);
        EXPECT_EQ(Row(rows - 1), "21 | Rival 21 | Stitched: 1");
        Tap("close");
    }
}

// The leaderboard has no podium: row 0 is place 1, and the first three rows carry the medals
// themselves.
TEST_F(Rankings, TheLeaderboardGivesMedalsToTheFirstThree) {
    LaunchAt(1, 4);
    Open("leaderboard");
    EXPECT_EQ(Row(0), "* | medal 1 | Me | Stitched: 2");
    EXPECT_NEAR(List()->GetPositionInView(0), 0, 1);
    EXPECT_EQ(Row(2), "medal 3 | Rival 3 | Stitched: 1");
    EXPECT_EQ(Row(3), "4 | Rival 4 | Stitched: 1");
    EXPECT_FALSE(Find("ownRow"));
}

TEST_F(Rankings, TheLeaderboardScrollsToThePlayerAndRefillsTheRowsItReuses) {
    LaunchAt(15, 21);
    Open("leaderboard");
    EXPECT_EQ(Row(14), "* | 15 | Me | Stitched: 1");
    // A cell exists just for rows in view, so the empty text proves that the list has scrolled
    // away from the top.
    EXPECT_EQ(Row(0), "") << "scrolled as far down as the list goes";
    EXPECT_FALSE(Find("ownRow"));

    SwipeList(false);
    EXPECT_EQ(Row(0), "medal 1 | Rival 1 | Stitched: 2");
    for (const Object& row : FindAll("row")) {
        // The whole text must match. A reused cell that kept its star, kept a medal beyond place
        // 3, or still showed "Me" would fail here.
        EXPECT_THAT(Describe(row), MatchesRegex(R"((medal [1-3]|[4-9]|1[0-9]) \| Rival.*)"));
    }
}

// Four players are one too few: a notice appears instead of the window. The podium test shows that
// five are enough.
TEST_F(Rankings, WithFourPlayersTheTourneyStaysClosed) {
    LaunchAt(1, 4);
    Open("tourney");
    EXPECT_TRUE(FindText("The next tourney is being prepared"));
    EXPECT_FALSE(Find("TourneyWindow"));
}

TEST_F(Rankings, TheResetClosesTheTourneyAndItsPrizeIsClaimedOnce) {
    // MoveClock takes an offset, so the current server time is subtracted from the wanted one,
    // which is 90 minutes before the reset.
    Server.MoveClock(kReset.time_since_epoch() - 90min - seconds(Server.Now()));
    LaunchAt(2, 5);
    Open("tourney");
    Wait(1);
    // Slightly less than 90 minutes is left by now, and the countdown drops the started minute: 1
    // hour 29 minutes.
    EXPECT_EQ(Timer(), "Ends in \n1ч 29мин");

    // 91 minutes are more than what was left, so the clock passes the reset while the window is
    // open.
    Stall(duration<double>(91min).count());
    Wait(1.2);
    EXPECT_FALSE(Find("TourneyWindow"));

    // The clock now stands on a new day. The daily gift is skipped so that the restart leads on to
    // the lobby.
    Server.Player().SkipDailyGift();
    Restart();
    WaitForState(StateType::LobbyState);
    Wait(0.5);
    const int bombs = Server.Player().Balance("BM");
    EXPECT_THAT(Describe(Find("TourneyRewardWindow")),
                AllOf(StartsWith("You finished #2! | medal 2"), HasSubstr("x6 | x6 | x3")));
    // The position is taken once, because the first tap may already close the window. The second
    // tap then lands on the same spot and must not claim again.
    const Vector2 ok = CenterOf(Find("TourneyRewardWindow/ok"));
    TapAt(ok);
    TapAt(ok);
    EXPECT_EQ(Server.CountOf("ClaimTourneyRewards"), 1);
    // The second place's prize of 6 is added once; a double claim would give 12.
    EXPECT_EQ(Server.Player().Balance("BM"), bombs + 6);
    EXPECT_EQ(Profile().HaveTourneyRewards, 0);

    Restart();
    WaitForState(StateType::LobbyState);
    Wait(0.2);
    EXPECT_FALSE(Find("TourneyRewardWindow"));
}

TEST_F(Rankings, OddEntriesAreShownAsTheyAre) {
    // With an empty prize list the podium step ends after the score.
    Server.SetTitleData("TourneyRewards", R"({"Rewards": []})");
    LaunchAt(1, 5);
    // Position counts from 0, so this entry gets medal 1. Its name holds markup that must appear
    // letter by letter.
    Server.AnswerWith("GetLeaderboard", R"({"Entries": [{"PlayerId": "x", "DisplayName": "<sprite index='0'><b>A",
                                                         "Avatar": "999", "Position": 0, "Value": 7}]})");
    // The player is missing from this answer too, so there is no place to show and no ownRow.
    Server.AnswerWith("GetLeaderboardAroundPlayer", R"({"Entries": []})");
    Open("tourney");
    EXPECT_THAT(Podium(), ElementsAre("medal 1 | <sprite index='0'><b>A | Stitched: 7"));
    EXPECT_EQ(Find("winner/name").Get("textFormat").As<int>(), 0) << "plain text";
    EXPECT_FALSE(Find("ownRow"));
}

// The parameter is the name of the lobby button, which lets the same tests run against both
// windows.
class EitherRanking : public Rankings, public WithParamInterface<std::string> {};

TEST_P(EitherRanking, SaysWhenEitherReadFails) {
    LaunchAt(1, 5);
    const auto expectFailure = [this] {
        Open(GetParam());
        EXPECT_TRUE(Find("failure"));
        EXPECT_FALSE(Find("spinner") || Find("list"));
        Tap("close");
    };
    Server.Fail("GetLeaderboard");
    expectFailure();
    // Replaces the failure of the first read with a valid empty answer, so that the second round
    // fails in the other read alone.
    Server.AnswerWith("GetLeaderboard", R"({"Entries": []})");
    Server.Fail("GetLeaderboardAroundPlayer");
    expectFailure();
    // One logged error for each of the two openings.
    EXPECT_EQ(CountLogged("--- Error --- "), 2);
}

TEST_P(EitherRanking, ClosesWhileItWaitsAndDropsTheLateAnswer) {
    LaunchAt(1, 5);
    Server.Hold("GetLeaderboard");
    Open(GetParam());
    // A rotation other than 0 shows that the spinner is turning.
    EXPECT_NE(Find("spinner").GetRotation(), 0);
    Tap("close");
    Step(2);
    EXPECT_FALSE(Find("spinner"));

    // The held answer arrives first, and lacks this player.
    Server.AddRival("Newcomer", 3);
    Open(GetParam());
    // Lets the held answers through. The one asked for by the closed window must not decide what
    // the new window shows.
    Server.Restore("GetLeaderboard");
    Step(3);
    EXPECT_TRUE(FindText("Newcomer"));
}

// The generator makes the parameter the end of the test name, as in
// SaysWhenEitherReadFails/tourney.
INSTANTIATE_TEST_SUITE_P(, EitherRanking, Values("tourney", "leaderboard"), [](auto info) { return info.param; });

TEST(TourneyCountdown, NamesItsTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 53h 10min is 2 days and 5 hours, and 1h - 1ms is
    // 59min 59sec. One millisecond still gives a text of zeros, while zero and negative spans give
    // none.
    const std::pair<TimeSpan, std::optional<std::string>> cases[] = {
        {53h + 10min, "\n2д 5ч"}, {24h, "\n1д 0ч"},   {1h + 30s, "\n1ч 0мин"}, {1h - 1ms, "\n59мин 59сек"},
        {1ms, "\n0мин 0сек"},     {0s, std::nullopt}, {-5s, std::nullopt}};
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(Game::Windows::TourneyWindow::TourneyWindowView::UpdateCountdown(left), text);
    }
}

} // namespace
