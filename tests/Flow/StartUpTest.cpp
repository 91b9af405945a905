/*
 * Tests start-up from signing in to the first playable state, including how it recovers. A test
 * prepares the server's player and answers before launching, because start-up reads them as it
 * goes. It then waits for a state or for the connection alert, and checks the calls made, the
 * records filled and the log. The failure tests remove the cause before they restart from the
 * alert, since a restart has to get through the whole of start-up.
 */
#include "Platform/JavaBridge.h"
#include "Scripts/Game/Managers/LoaderManager.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Support/GameTest.h"
#include "Varnholt/Authentication/AuthType.h"
#include "Varnholt/CrossPromo/CrossPromoComponent.h"

#include <gmock/gmock.h>

using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace std::chrono_literals;
using namespace testing;
using Varnholt::Authentication::AuthType;
using Varnholt::StorageData::StorageDataManager;

namespace {

class StartUp : public Support::GameTest {
protected:
    Engine::Object AlertButton() const { return FindText(ScriptLocalization::internet_connection_button()); }

    void ExpectAlertWithin(double seconds) {
        ASSERT_TRUE(WaitUntil([this] { return static_cast<bool>(AlertButton()); }, seconds));
    }

    /// One tap is enough only if the alert was shown once.
    void RestartFromAlert() {
        Tap("positive");
        Step();
        WaitForMainScene();
        WaitForState(StateType::TutorialState);
        EXPECT_FALSE(AlertButton());
    }
};

// The same test runs against the embedded server and over HTTP, so both ways must fill the records
// alike.
class StartUpOn : public StartUp, public WithParamInterface<std::string> {};

TEST_P(StartUpOn, FillsEveryRecord) {
    if (GetParam() == "Http") {
        // Has to precede the launch, as the first call goes out during start-up.
        Server.ServeOverHttp();
    }
    Support::TestAccount& player = Server.Player();
    player.SetName("Ада", 7);
    player.CompletePatterns(2);
    player.SetLevel(4, 30);
    player.AwardTourneyPlace(2);
    // Each currency gets its own amount, so two swapped fields would show.
    for (const auto& [currency, amount] : {std::pair{"CN", 11}, {"BM", 12}, {"HN", 13}, {"FC", 14}, {"EN", 15}}) {
        player.SetBalance(currency, amount);
    }
    player.SetUserData("patterns_owned", R"({"PatternsOwned":[30001,7]})");
    player.SetUserData("rooms_data", R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":2,"Completed":false}]})");
    Server.MoveClock(3h);

    LaunchIntoDailyGift();

    const PlayerProfile& profile = Profile();
    EXPECT_EQ(profile.PlayerName, "Ада");
    EXPECT_EQ(profile.AvatarId, 7);
    EXPECT_EQ(profile.UserAccountInfo.PlayerId, player.PlayerId());
    EXPECT_EQ(Locator().UserId, player.PlayerId());
    // The macro would split its argument at the commas between the braces, hence the extra
    // parentheses. The 250 is not set above; it comes with level 4.
    EXPECT_THAT((std::array{profile.CurrentLevel, profile.CurrentExperience, profile.ExperienceForNextLevel,
                            profile.PatternsCompleted, profile.HaveTourneyRewards}),
                ElementsAre(4, 30, 250, 2, 2));
    EXPECT_THAT((std::array{profile.CoinsAmount, profile.BombsAmount, profile.HintAmount, profile.FinishColorAmount,
                            profile.EnergyAmount}),
                ElementsAre(11, 12, 13, 14, 15));
    EXPECT_THAT(profile.PatternsOwned, ElementsAre(30001, 7));
    EXPECT_THAT(profile.RoomData.Rooms, ElementsAre(Room{0, 2, false}));
    EXPECT_TRUE(profile.HaveDailyReward);
    // Some time passes between the server's answer and this line, so the difference is rounded to
    // minutes before it is compared with 3h.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(Locator().ServerTime - Engine::Clock::Now()), 3h);

    EXPECT_EQ(Record<GeneralGameSettings>().VersionAndroid, Engine::Application::Version());
    EXPECT_TRUE(Record<GeneralGameSettings>().TourneyAvailable);
    EXPECT_NO_THROW(Record<AdsSettings>());
    EXPECT_THAT(Record<Categories>().CategoryData,
                AllOf(SizeIs(Ge(12)), Each(Field(&CategoryData::Items, SizeIs(Ge(12))))));
    EXPECT_THAT(Record<BooksList>().Books, AllOf(SizeIs(Ge(6)), Each(Field(&Book::ImageIds, SizeIs(8)))));
    EXPECT_THAT(Record<LevelUpRewardsDictionary>().RewardsFor(50), Not(IsEmpty()));
    EXPECT_THAT(Record<TourneyRewardsDictionary>().Rewards, ElementsAre(Key(1), Key(2), Key(3)));
}

// The parameter doubles as the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, StartUpOn, Values("Embedded", "Http"), [](const auto& info) { return info.param; });

TEST_F(StartUp, NamesANewPlayerAndTakesTheStepsInOrder) {
    LaunchWithConsent();
    std::vector<int> stepsLeft;
    int completions = 0;
    // Both handlers are added before the first step, or the early reports would be missed. The
    // share is one over the steps left: 1/6 becomes 6, and the last step reports 1. Rounding
    // absorbs the error of the float.
    Service<LoaderManager>().EventUpdateProgress.Add(this,
                                                     [&](float share) { stepsLeft.push_back(std::lround(1 / share)); });
    Service<ServerRequestManager>().EventMainDataReceived.Add(this, [&] { ++completions; });

    ASSERT_TRUE(WaitUntil([&] { return stepsLeft.size() == 3; }));
    EXPECT_TRUE(Find("LoadingWindow"));
    Wait(0.95);
    // Three steps have reported, yet the title data is not requested for almost another second.
    EXPECT_EQ(Server.CountOf("GetTitleData"), 0);
    WaitForState(StateType::TutorialState);

    EXPECT_THAT(Server.Calls(), ElementsAre("Login", "GetAccountInfo", "UpdateDisplayName", "UpdateAvatar", "GetTime",
                                            "GetTitleData", "CheckDailyNewRewardHandler", "GetUserData",
                                            "GetStatistics", "GetInventory", "GetLeaderboard"));
    EXPECT_THAT(Server.Sent("CheckDailyNewRewardHandler"), ElementsAre(Not(HasSubstr("Parameter"))));
    // The regular expression allows 1000 to 9999. The name is made up by the game, and the server
    // must hold the same one.
    EXPECT_THAT(Profile().PlayerName, MatchesRegex("Player_[1-9][0-9]{3}"));
    EXPECT_EQ(Server.Player().DisplayName(), Profile().PlayerName);
    EXPECT_EQ(Server.Player().Avatar(), std::to_string(Profile().AvatarId));

    // A later answer refreshes the profile, and is no step.
    Server.Player().SetBalance("CN", 999);
    Service<ServerRequestManager>().GetUserInventory();
    // Longer than the 25 seconds within which a stuck step raises the alert in the last test. No
    // alert by then shows that the later answer did not start the wait for a step again.
    Wait(30);
    EXPECT_EQ(Profile().CoinsAmount, 999);
    EXPECT_THAT(stepsLeft, ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(AlertButton());
}

TEST_F(StartUp, ReadsWhatIsMissingAsNothing) {
    // The answers succeed but lack most of their keys, so each absent value has to read as its
    // default.
    Server.AnswerWith("GetUserData", R"({"Data": {}})");
    Server.AnswerWith("GetStatistics", R"({"Statistics": {"ExperienceForNextLevel": 7, "Other": 1}})");
    Server.AnswerWith("GetInventory", R"({"Currencies": {"CN": 5}})");
    LaunchIntoTutorial();

    EXPECT_THAT(Profile().PatternsOwned, IsEmpty());
    EXPECT_FALSE(Profile().HaveDailyReward);
    EXPECT_THAT(Profile().RoomData.Rooms, ElementsAre(Room{0, 0, false}));
    EXPECT_EQ(Profile().CurrentLevel, 1);
    // The 7 in the answer is not taken over: without a stored level the player is at level 1,
    // which needs 100.
    EXPECT_EQ(Profile().ExperienceForNextLevel, 100);
    EXPECT_EQ(Profile().CoinsAmount, 5);
    EXPECT_EQ(Profile().EnergyAmount, 0);
}

TEST_F(StartUp, ReadsUnreadablePatternsOwnedAsNoneAndLeavesThemStored) {
    AllowError("The stored patterns owned are malformed");
    // Written around the backend's rules, which would refuse an id that does not fit.
    const std::string unreadable = R"({"PatternsOwned":[30001,2147483648]})";
    Server.Player().SetUserData("patterns_owned", unreadable);
    LaunchIntoLobby();

    EXPECT_EQ(CountLogged("The stored patterns owned are malformed"), 1);
    EXPECT_THAT(Profile().PatternsOwned, IsEmpty());
    // Writing the empty list back would destroy what is stored, so start-up must send no user data
    // here.
    EXPECT_EQ(Server.CountOf("UpdateUserData"), 0);
    EXPECT_EQ(Server.Player().UserData("patterns_owned"), unreadable);
}

TEST_F(StartUp, GoesOnPastFaultyTitleDocuments) {
    AllowError("The title data");
    Server.SetTitleData("GeneralGameSettings", "{");
    Server.SetTitleData("LevelUpRewards", R"({"Rewards": [{"Level": 2}, {"Level": 2}]})");
    // Absent fields are accepted in this document, which is why only the other two are logged.
    Server.SetTitleData("CrossPromoSettings", R"({"CrossPromoDatas": [{"GameName": "Knittery"}]})");
    LaunchIntoLobby();

    EXPECT_EQ(CountLogged("The title data"), 2);
    EXPECT_THAT(Record<GeneralGameSettings>().VersionAndroid, IsEmpty());
    // A repeated level rejects the whole table; the first entry is not kept.
    EXPECT_THAT(Record<LevelUpRewardsDictionary>().Rewards, IsEmpty());
    EXPECT_THAT(Record<TourneyRewardsDictionary>().Rewards, SizeIs(3));
    EXPECT_TRUE(Locator().CrossPromoComponent->Initialized());
}

class StartUpFailingAt : public StartUp, public WithParamInterface<std::string> {};

TEST_P(StartUpFailingAt, OffersARestartThatWorks) {
    Server.Fail(GetParam());
    LaunchWithConsent();
    ExpectAlertWithin(2);
    // Gives start-up time to carry on by mistake. The failing call must remain the last one.
    Wait(1);
    EXPECT_EQ(Server.Calls().back(), GetParam());

    Server.Restore(GetParam());
    RestartFromAlert();
}

// These are the calls of a new player's start-up in their order, up to the inventory. The name and
// avatar updates can fail here because the player has neither yet.
INSTANTIATE_TEST_SUITE_P(, StartUpFailingAt,
                         Values("Login", "GetAccountInfo", "UpdateDisplayName", "UpdateAvatar", "GetTime",
                                "GetTitleData", "CheckDailyNewRewardHandler", "GetUserData", "GetStatistics",
                                "GetInventory"),
                         [](const auto& info) { return info.param; });

TEST_F(StartUp, ReportsARefusedSignIn) {
    Server.Fail("Login", 409);
    LaunchWithConsent();
    ExpectAlertWithin(1);

    EXPECT_EQ(CountLogged("Authenticate Fail! Error code - 409, the line is down"), 1);
    EXPECT_TRUE(Flow().IsIn(StateType::AuthState));
    // Google is only the fallback for a missing entry, so reading Guest proves that the choice was
    // stored although the sign-in failed.
    EXPECT_EQ(Service<StorageDataManager>().Get("auth_type", AuthType::Google), AuthType::Guest);
    EXPECT_EQ(CountLogged(Platform::JavaBridge::Current().ReadDeviceId()), 0) << "whoever knows it owns the account";
}

TEST_F(StartUp, DoesNotSignInWithoutANetwork) {
    IsNetworkUp = false;
    LaunchWithConsent();
    ExpectAlertWithin(1);
    EXPECT_EQ(CountLogged("No Internet connection"), 1);
    // The missing network is noticed before anything is sent.
    EXPECT_THAT(Server.Calls(), IsEmpty());

    IsNetworkUp = true;
    RestartFromAlert();
}

TEST_F(StartUp, OffersARestartWhenAStepThrows) {
    AllowError("neither True nor False");
    // The call itself succeeds and its content makes the step throw, which must end in the same
    // alert as a failed call.
    Server.AnswerWith("GetUserData", R"({"Data": {"IsRewardAvailable": "perhaps"}})");
    LaunchWithConsent();
    ExpectAlertWithin(2);
    EXPECT_TRUE(Flow().IsIn(StateType::LoadingState));
}

TEST_F(StartUp, GivesUpOnAStepThatGetsNoAnswer) {
    Server.Hold("GetInventory");
    LaunchWithConsent();
    // Together with the next wait this sets the limit for a silent step: no alert during the first
    // 15 seconds, and one by 25.
    Wait(15);
    EXPECT_FALSE(AlertButton());
    ExpectAlertWithin(10);

    // Once the alert is up, an answer that still arrives must not resume start-up behind it. Only
    // the restart leads on.
    Server.Restore("GetInventory");
    Wait(1);
    EXPECT_TRUE(Flow().IsIn(StateType::LoadingState));
    RestartFromAlert();
}

} // namespace
