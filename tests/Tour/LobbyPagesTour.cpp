/*
 * Pictures the lobby's works, daily and profile pages, the works page both before and after there
 * is progress. Finished and half-painted patterns are mixed so that the completed filter has
 * something to leave out.
 */
#include "Support/StoredProgress.h"
#include "Tour/Tour.h"

TEST_P(Tour, LobbyPages) {
    Server.Player().SetName("Marguerite", 3);
    Server.Player().CompletePatterns(2);
    Server.Player().SetLevel(4, 120);
    LaunchIntoLobby(Setting());
    Tap("myWorkTab");
    Snap("LobbyNewWindow-works-empty");

    // The patterns of yesterday and the day before are among them.
    for (const auto [id, percents] : {std::pair(5162, 100), {5161, 40}, {102, 70}, {104, 15}, {105, 100}}) {
        Support::StoreProgress(*this, id, percents);
    }
    // Starts again so that the pages are built from the progress just stored.
    LaunchIntoLobby(Setting());
    Tap("dailyTab");
    Snap("LobbyNewWindow-daily");
    Wheel(CenterOf(Find("days")), -16);
    Snap("LobbyNewWindow-daily-scrolled", 1);

    Tap("myWorkTab");
    Snap("LobbyNewWindow-works");
    Tap("worksPage/completed");
    Snap("LobbyNewWindow-works-completed");

    Tap("hud/profile");
    Snap("LobbyNewWindow-profile");
}
