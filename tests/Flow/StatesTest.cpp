/*
 * Drives the launched game from state to state and checks what each start, entry and exit leaves
 * behind: open windows, stored values, reminders, sounds and log lines. A test prepares the
 * fixture's server first, then launches, and then either waits for a state that the game reaches
 * by itself or pushes the flow on with MoveOn. EnterGame and LeaveGame build on MoveOn for the
 * round trip between lobby and game. Stored values outlive Restart, so several tests start the
 * game twice to compare a first run with a later one.
 */
#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Platform/AppSettings.h"
#include "Platform/StoreReview.h"
#include "Scripts/Game/Audio/AudioManager.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Support/GameTest.h"
#include "Varnholt/Notification/DefaultSerializer.h"
#include "Varnholt/Notification/NotificationsManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Engine;
using namespace std::chrono;
using namespace std::string_literals;
using namespace testing;
using Game::Windows::WindowId;
using Varnholt::StorageData::StorageDataManager;

namespace {

// Both coroutines finish without suspending and return a default Outcome. Only the launch step
// counts, so a review flow that is requested but not launched leaves Prompts at 0.
class CountingStore : public Platform::StoreReview {
public:
    int Prompts = 0;

    Task<Outcome> RequestReviewFlow() override { co_return Outcome(); }
    Task<Outcome> LaunchReviewFlow(std::string) override {
        ++Prompts;
        co_return Outcome();
    }
};

class States : public Support::GameTest {
protected:
    // The state is checked before Step, so it has to change inside UpdateStateFrom itself. The
    // steps after it give the windows of the new state time to open and those of the old one time
    // to go. A failed ASSERT ends this helper only, and the calling test runs on.
    void MoveOn(StateType from, StateType to) {
        ASSERT_TRUE(Flow().UpdateStateFrom(from));
        ASSERT_TRUE(Flow().IsIn(to));
        Step(3);
    }

    void EnterGame() {
        // The list needs one colour for each pixel, 4 * 4 = 16.
        const auto picture = std::make_shared<Texture>(4, 4, std::vector(16, Color32{200, 40, 40, 255}));
        const auto game = Await(Locator().ProgressComponent->CreateData(1, picture));
        game->TargetTexture = picture;
        // The holder must have the game before MoveOn, because the flow enters the game state
        // during that call.
        Service<Varnholt::DataHolder::DataHolderManager>().SetData(game);
        MoveOn(StateType::LobbyState, StateType::GameState);
    }

    void LeaveGame() { MoveOn(StateType::GameState, StateType::LobbyState); }

    static bool IsOpen(WindowId screen) { return Windows().IsScreenRegistered(screen); }
};

TEST_F(States, TheFirstRunLeadsThroughTutorialGiftAndEnergyHintOnce) {
    LaunchIntoTutorial();
    EXPECT_TRUE(IsOpen(WindowId::TutorialPanel));
    // Opening the tutorial does not store the key yet. It is there by the time the lobby is
    // reached, as the map below shows, spelled exactly like this.
    EXPECT_FALSE(Service<StorageDataManager>().Has("tutorial_colmpleted"));
    MoveOn(StateType::TutorialState, StateType::DailyRewardState);
    EXPECT_TRUE(IsOpen(WindowId::DailyNewRewardWindow));
    MoveOn(StateType::DailyRewardState, StateType::LobbyState);
    EXPECT_TRUE(IsOpen(WindowId::LobbyNewWindow));
    EXPECT_TRUE(IsOpen(WindowId::EnergyHintWindow));
    // The s suffix keeps the zero byte at the end of the first value. As a plain literal it would
    // be cut at that byte and hold two characters instead of three.
    const std::map<std::string, std::string> firstRun{
        {"auth_type", "\x13\x02\x00"s}, {"energy_hint", "\x02\x01"}, {"tutorial_colmpleted", "\x01\x01"}};
    EXPECT_EQ(StoredValues(), firstRun);

    // With no gift to offer, the second start goes straight to the lobby, where a repeated hint
    // would show.
    Server.Player().SkipDailyGift();
    Restart();
    WaitForState(StateType::LobbyState);
    EXPECT_FALSE(IsOpen(WindowId::EnergyHintWindow));
    // The same map again means that the second start neither added a key nor changed a value.
    EXPECT_EQ(StoredValues(), firstRun);

    // One day on the server's clock is enough for the gift to be offered again, and the tutorial
    // is still skipped.
    Server.MoveClock(days(1));
    Restart();
    WaitForState(StateType::DailyRewardState);
}

TEST_F(States, WithoutAGiftTheTutorialLeadsToTheLobby) {
    Server.Player().SkipDailyGift();
    LaunchIntoTutorial();
    MoveOn(StateType::TutorialState, StateType::LobbyState);
}

TEST_F(States, EachStartSchedulesTwoRemindersAndCancelsNoneOfTheEarlierOnes) {
    LaunchWithConsent();
    // Taken just after the launch. The few seconds between scheduling and this reading vanish when
    // the difference is rounded to whole hours, so the expected 72 and 120 are exactly three and
    // five days.
    const LocalDateTime start = Clock::ToLocal(Clock::Now());
    Service<Common::ContentRoot>().EventOnApplicationFocus(false);

    // The deserializer fills notifications that the platform creates, which is why it needs the
    // running manager's platform.
    const auto saved = Varnholt::Notification::DefaultSerializer(Files::Combine(DataFolder(), "notifications.bin"))
                           .Deserialize(*Service<Varnholt::Notification::NotificationsManager>().Platform);
    std::vector<std::tuple<std::string, std::string, std::string, std::string, std::optional<int>, long>> reminders;
    for (const auto& reminder : saved) {
        EXPECT_TRUE(reminder->Id());
        reminders.emplace_back(reminder->Title(), reminder->Body(), reminder->Subtitle(), reminder->Group(),
                               reminder->BadgeNumber(), round<hours>(*reminder->DeliveryTime() - start).count());
    }
    using namespace ScriptLocalization;
    EXPECT_THAT(reminders, ElementsAre(std::tuple(notification_day_2_title(), notification_day_2_description(), "",
                                                  "notificationChannel", 0, 72),
                                       std::tuple(notification_day_5_title(), notification_day_5_description(), "",
                                                  "notificationChannel", 0, 120)));

    Restart();
    // The files queue has to be empty before the read, or the file might not yet hold what the
    // second start wrote.
    Jobs::Drain(Jobs::Queue::Files);
    // Two reminders from each of two starts make 4. Had the second start cancelled the earlier
    // ones, 2 would be left.
    EXPECT_EQ(nlohmann::json::parse(Files::Read(Files::Combine(DataFolder(), "reminders.json"))).size(), 4u);
}

TEST_F(States, SwitchesStartOnAndKeepWhatWasStored) {
    LaunchIntoLobby();
    // Nothing in the test has set these keys, so the 1 is what a first start gives.
    EXPECT_THAT((std::array{"Music", "Sound", "Vibration"}),
                Each(ResultOf([](const char* key) { return Preferences::GetInt(key); }, 1)));
    EXPECT_TRUE(Outside->Speakers.IsPlaying("lobby"));
    EXPECT_TRUE(Locator().VibrationIsOn);

    Preferences::SetInt("Music", 0);
    // A stored 2 counts as off below, so the switch is not a plain test for a value other than
    // zero.
    Preferences::SetInt("Vibration", 2);
    Restart();
    WaitForState(StateType::LobbyState);
    EXPECT_FALSE(Outside->Speakers.IsPlaying("lobby"));
    // Sound kept its stored 1, which shows that switching the music off leaves the sounds alone.
    EXPECT_TRUE(Locator().AudioManager->SoundsOn());
    EXPECT_FALSE(Locator().VibrationIsOn);
}

TEST_F(States, EachEntryIsLogged) {
    // Returns how often each state has been entered since the log began, in the order of the list.
    // The counts add up over the test, so the second check includes the first launch.
    const auto entries = [this] {
        std::vector<int> counts;
        for (const char* state : {"AuthState", "LoadingState", "LobbyState", "GameState"}) {
            counts.push_back(CountLogged(std::string("Enter ") + state));
        }
        return counts;
    };
    LaunchIntoLobby();
    EXPECT_THAT(entries(), ElementsAre(1, 1, 1, 0));
    EnterGame();
    LeaveGame();
    // The round trip adds one entry to the lobby, 1 + 1 = 2, and one to the game. Authorization
    // and loading are not run again.
    EXPECT_THAT(entries(), ElementsAre(1, 1, 2, 1));
}

TEST_F(States, TheEndOfLoadingKeepsTheUiAboveTheSafeArea) {
    LaunchIntoMainScene({.WindowSize = {432, 936}});
    // The height follows from the window's proportions at a width of 1080: 1080 * 936 / 432 =
    // 2340.
    EXPECT_NEAR(Service<Common::ContentRoot>().GetRealScreenSize().Y, 2340, 2);

    // Login answers again only from here, so the height above was measured before loading could
    // end.
    Server.Restore("Login");
    WaitForState(StateType::TutorialState);
    // 2340 * 0.985 is about 2305. That is 35 below the first height, so a tolerance of 2 tells the
    // two apart.
    EXPECT_NEAR(Service<Common::ContentRoot>().GetRealScreenSize().Y, 2340 * 0.985f, 2);
}

TEST_F(States, ASecondRequestToMoveOnIsIgnored) {
    LaunchIntoLobby();
    EnterGame();
    // The caller names the state it believes it is leaving. The flow is already in the game, so a
    // request from the lobby is refused and changes nothing, as with a button tapped twice.
    EXPECT_FALSE(Flow().UpdateStateFrom(StateType::LobbyState));
    EXPECT_TRUE(Flow().IsIn(StateType::GameState));
    EXPECT_TRUE(IsOpen(WindowId::GameWindow));
}

TEST_F(States, NoPopupOutlastsTheLobbyOrTheGame) {
    LaunchIntoLobby();
    Windows().OpenWindow(WindowId::EnergyHintWindow);
    Windows().OpenPanel(WindowId::PendingPanel);
    Windows().OpenPanel(WindowId::PreloaderWindow);
    Wait(0.5);
    EnterGame();
    EXPECT_FALSE(IsOpen(WindowId::EnergyHintWindow));
    EXPECT_FALSE(IsOpen(WindowId::PendingPanel));
    // The preloader is the exception: it stays open across the change of state, while the hint and
    // the pending panel are closed.
    EXPECT_TRUE(IsOpen(WindowId::PreloaderWindow));

    // This one is still loading when the game ends.
    Wait(2);
    Windows().OpenWindow(WindowId::EnergyHintWindow);
    LeaveGame();
    EXPECT_FALSE(IsOpen(WindowId::EnergyHintWindow));
    // The shade behind a popup must go with it, even when the popup had not finished loading.
    EXPECT_FALSE(Find("darkening"));
}

TEST_F(States, TheReviewPromptComesOnEveryFifthEntryFromTheSecond) {
    LaunchIntoLobby();
    CountingStore store;
    std::vector<int> prompted;
    // The launch itself was entry 1, so the rounds count from 2. Prompts are due at 2 and 2 + 5 =
    // 7, and the loop ends at 8 to show that none follows directly.
    for (int entry = 2; entry <= 8; ++entry) {
        EnterGame();
        LeaveGame();
        // Reads the count and sets it back to 0, so that each round sees only its own prompts.
        if (std::exchange(store.Prompts, 0) > 0) {
            prompted.push_back(entry);
        }
    }
    EXPECT_THAT(prompted, ElementsAre(2, 7));
}

TEST_F(States, AnOutdatedAppIsSentToTheStoreAndGetsNoHint) {
    Server.SetTitleData("GeneralGameSettings", R"({"VersionAndroid": "99.0"})");
    Server.Player().SkipDailyGift();
    LaunchIntoTutorial();
    MoveOn(StateType::TutorialState, StateType::LobbyState);

    Tap("positive");
    Wait(1);
    EXPECT_THAT(Outside->OpenedAddresses, ElementsAre(Platform::AppSettings::Current().StoreAddress));
    // The message is still there after the tap, so going to the store does not dismiss it.
    EXPECT_TRUE(FindText(ScriptLocalization::version_check_title()));
    // The hint was not marked as shown either, so it is not used up by this visit.
    EXPECT_FALSE(Service<StorageDataManager>().Has("energy_hint"));
}

// The settings cover a missing version, an empty one, a single number, a part that is no number,
// and five parts. Each must let the player in as if no version had been given.
TEST_F(States, AVersionThatIsNoneSkipsTheCheck) {
    Server.Player().SkipDailyGift();
    for (const std::string settings : {R"({})", R"({"VersionAndroid": ""})", R"({"VersionAndroid": "7"})",
                                       R"({"VersionAndroid": "2.x"})", R"({"VersionAndroid": "1.2.3.4.5"})"}) {
        Server.SetTitleData("GeneralGameSettings", settings);
        LaunchAsReturningPlayer();
        // The hint comes only while this key is missing, so it is deleted before the lobby is
        // reached in every round.
        Service<StorageDataManager>().Delete("energy_hint");
        WaitForState(StateType::LobbyState);

        // An outdated app gets no hint, so an open hint window shows that the lobby went on past
        // the version check.
        EXPECT_TRUE(IsOpen(WindowId::EnergyHintWindow)) << settings;
        EXPECT_FALSE(FindText(ScriptLocalization::version_check_title())) << settings;
    }
}

} // namespace
