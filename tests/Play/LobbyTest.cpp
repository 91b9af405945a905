/*
 * Checks the lobby's header, its buttons and tabs, and the offer of a tourney prize. Each test
 * prepares the player on the test backend before launching, because the game loads the profile on
 * its way into the lobby. Tests with several cases launch anew for each, so no window or toast of
 * the last case is left.
 */
#include "Play/LobbyTest.h"

#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Windows/LobbyNewWindow/LobbyNewWindowController.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Engine;
using Game::Windows::LobbyWingowNew::LobbyNewWindowController;

namespace {

/// A tourney is held only among enough players.
void FillTourney(Support::TestBackend& server) {
    for (int rival = 0; rival < 5; ++rival) {
        server.AddRival("Rival", 1);
    }
}

TEST_F(LobbyTest, TheHudShowsTheProfileAndFollowsItsBalances) {
    Server.Player().SetLevel(4, 30);
    Server.Player().SetBalance("CN", 1234);
    LaunchIntoLobby();

    EXPECT_EQ(Text(Find("hud/level")).GetText(), "4");
    EXPECT_FLOAT_EQ(Slider(Find("hud/levelBar")).GetValue(), 30.f / Profile().ExperienceForNextLevel);
    EXPECT_TRUE(FindText("1234"));

    Server.Player().SetBalance("CN", 77);
    Server.Player().SetBalance("EN", 19);
    // The balances were changed behind the game's back, so it has to ask for them. Once 77 is
    // shown, 19 must be there too without another wait.
    Service<Game::Managers::ServerRequestManager>().GetUserInventory();
    EXPECT_TRUE(TextAppears("77"));
    EXPECT_TRUE(FindText("19"));
}

TEST_F(LobbyTest, TheLevelBarIsFullAtItsGoalOrWithoutOne) {
    // The first case has a goal of 0, which cannot be divided by; the second has 90 of 60, which
    // would be 1.5. Both must read as exactly 1.
    for (const char* statistics : {R"({"CurrentLevel": 5, "CurrentExperience": 40, "ExperienceForNextLevel": 0})",
                                   R"({"CurrentLevel": 5, "CurrentExperience": 90, "ExperienceForNextLevel": 60})"}) {
        Server.AnswerWith("GetStatistics", fmt::format(R"({{"Statistics": {}}})", statistics));
        LaunchIntoLobby();
        EXPECT_EQ(Slider(Find("hud/levelBar")).GetValue(), 1) << statistics;
    }
}

TEST_F(LobbyTest, OwnedPatternsAreRefilledFromTheProfile) {
    // The list is static and outlives a launch. The stale 5 must vanish, which shows that the list
    // is replaced and not added to.
    LobbyNewWindowController::PatternsOwned = {5};
    Server.Player().SetUserData("patterns_owned", R"({"PatternsOwned": [30001, 30007]})");
    LaunchIntoLobby();

    EXPECT_THAT(LobbyNewWindowController::PatternsOwned, testing::UnorderedElementsAre(30001, 30007));
}

TEST_F(LobbyTest, EachButtonReportsAndOpensItsWindow) {
    const struct {
        std::string Control;
        std::string Window;
        std::string Event;
    } cases[] = {{"hud/settings", "SettingsWindow", ""},
                 {"hud/shop", "ShopWindow", "on_shop_click"},
                 {"hud/energy", "ShopWindow", "on_energy_click"},
                 {"offers/slide", "BooksWindow", "on_books_click"},
                 {"offers/mystery", "MysteryWindow", "on_mystery_click"},
                 {"offers/tourney", "TourneyWindow", "on_tourney_click"},
                 {"offers/leaderboard", "LeaderboardWindow", "on_leaderboard_click"},
                 {"roomTab", "RoomWindow", "on_room_click"}};

    // Level 3 and enough rivals are needed for the tourney and leaderboard cases.
    Server.Player().SetLevel(3);
    FillTourney(Server);
    for (const auto& [control, window, event] : cases) {
        LaunchIntoLobby();
        Wait(0.2);
        Tap(control);
        EXPECT_TRUE(Appears(window)) << control;
        EXPECT_TRUE(WasReported(event)) << control;
    }

    // Relies on the room being the last case, so that its window is still open here.
    Tap("catalogTab");
    EXPECT_TRUE(WaitUntil([&] { return !Find("RoomWindow"); }));
}

TEST_F(LobbyTest, RankingsStayClosedBelowLevelThree) {
    Server.Player().SetLevel(2);
    for (const std::string button : {"tourney", "leaderboard"}) {
        LaunchIntoLobby();
        Tap("offers/" + button);
        EXPECT_TRUE(TextAppears("Unlocks at level 3"));
        // The click is reported even though the window stays closed.
        EXPECT_TRUE(WasReported("on_" + button + "_click"));
        EXPECT_FALSE(Find("TourneyWindow") || Find("LeaderboardWindow"));
    }
}

TEST_F(LobbyTest, TheDailySlideLeadsToItsTab) {
    LaunchIntoLobby();
    // One notch of the wheel moves the carousel on from its first slide, which would open the
    // books.
    Wheel(CenterOf(Find("carousel")), -1);
    Wait(0.5);
    Tap("offers/slide");

    EXPECT_FALSE(Find("catalogue"));
    // The button of the tab that is open cannot be pressed.
    EXPECT_FALSE(Button(Find("dailyTab")).IsInteractable());
    Tap("catalogTab");
    EXPECT_TRUE(Find("catalogue/carousel"));
    EXPECT_TRUE(Button(Find("dailyTab")).IsInteractable());
}

TEST_F(LobbyTest, AWaitingPrizeIsOfferedOnlyWhileTourneysAreHeld) {
    FillTourney(Server);
    Server.Player().CompletePatterns(2);
    // Two finished patterns give the player a result, and a week later that tourney is over and
    // its prize waits.
    Server.MoveClock(std::chrono::weeks(1));
    LaunchIntoLobby();
    EXPECT_TRUE(Appears("TourneyRewardWindow"));

    Server.SetTitleData("GeneralGameSettings", R"({"VersionAndroid": "1.0.0", "TourneyAvailable": false})");
    LaunchIntoLobby();
    Wait(0.2);
    // The prize was not collected, so the profile still has it; only the setting keeps the window
    // and the button away.
    EXPECT_EQ(Profile().HaveTourneyRewards, 1);
    EXPECT_FALSE(Find("TourneyRewardWindow"));
    EXPECT_FALSE(Find("offers/tourney"));
}

} // namespace
