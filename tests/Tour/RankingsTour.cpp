/*
 * Pictures the tourney and leaderboard windows with ordinary standings, extreme entries, an empty
 * list and a failed call. Real standings come first. After that the server is given fixed answers,
 * which replace the backend's own for the named operation.
 */
#include "Support/Standings.h"
#include "Tour/Tour.h"

using Game::Windows::WindowId;

namespace {

/// The longest names and the largest scores.
constexpr char kExtremes[] = R"({"Entries": [
    {"PlayerId": "a", "DisplayName": "WWWWWWWWWWWWWWWWWWWWWWWWW", "Avatar": "3", "Position": 0, "Value": 2147483647},
    {"PlayerId": "b", "DisplayName": "Александра Константиновна", "Avatar": "7", "Position": 1, "Value": 1234567},
    {"PlayerId": "c", "DisplayName": "<b>Bold</b> & brave", "Avatar": "13", "Position": 2, "Value": 4096},
    {"PlayerId": "d", "DisplayName": "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "Avatar": "x", "Position": 3, "Value": 4000},
    {"PlayerId": "e", "DisplayName": "Margaret of the Seven Sea", "Avatar": "11", "Position": 4, "Value": 512},
    {"PlayerId": "f", "DisplayName": "Jo", "Avatar": "9", "Position": 5, "Value": 64}]})";

} // namespace

TEST_P(Tour, Rankings) {
    // Ends by closing the window, so that the lobby's buttons can be reached by the next visit.
    const auto visit = [this](const std::string& button, const std::string& picture) {
        Tap("LobbyNewWindow/" + button);
        Snap(picture, 1.2);
        Tap("close");
    };
    Support::RankPlayer(Server, 2, 12);
    LaunchIntoLobby(Setting());
    visit("tourney", "TourneyWindow");
    visit("leaderboard", "LeaderboardWindow");

    Server.AnswerWith("GetLeaderboard", kExtremes);
    // The entry carries the player's own id, and its position lies far below the six listed.
    Server.AnswerWith("GetLeaderboardAroundPlayer",
                      R"({"Entries": [{"PlayerId": ")" + Locator().UserId +
                          R"(", "DisplayName": "Me", "Avatar": "0", "Position": 123455, "Value": 1}]})");
    visit("tourney", "TourneyWindow-extremes");
    visit("leaderboard", "LeaderboardWindow-extremes");

    // Replaces the list alone; the answer about the player's surroundings is not changed here.
    Server.AnswerWith("GetLeaderboard", R"({"Entries": []})");
    visit("tourney", "TourneyWindow-empty");
    Server.Fail("GetLeaderboard");
    visit("tourney", "TourneyWindow-failed");

    // Set on the client's profile, so the window has a place to show without a prize in the
    // backend.
    Profile().HaveTourneyRewards = 2;
    Windows().OpenWindow(WindowId::TourneyRewardWindow);
    Snap("TourneyRewardWindow", 1);
}

TEST_P(Tour, LeaderboardAlone) {
    Support::RankPlayer(Server, 1, 1);
    LaunchIntoLobby(Setting());
    Tap("LobbyNewWindow/leaderboard");
    Snap("LeaderboardWindow-alone", 1);
}
