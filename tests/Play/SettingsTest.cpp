/*
 * Tests the settings window against the fake speakers and the record of opened addresses kept in
 * Outside. Every test starts with the window open in the lobby. The switches must act at once and
 * last over a restart, which LaunchAndOpen provides when it is called again. Counting the plays of
 * "click" shows both that a control clicks once and whether the click comes before or after the
 * control's effect.
 */
#include "Engine/Widgets/Toggle.h"
#include "Support/StartPattern.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct Settings : Support::GameTest {
    void SetUp() override { LaunchAndOpen(); }

    // Launches the game again when called in the middle of a test, so the switches then show what
    // was stored.
    void LaunchAndOpen() {
        LaunchIntoLobby();
        Tap("hud/settings");
        Wait(0.5);
    }

    bool IsOn(const std::string& name) const { return Engine::Toggle(Find("SettingsWindow/" + name)).IsOn(); }

    // Returns the difference over one tap, because the count of plays runs on through the whole
    // test.
    int ClicksFromTapping(const std::string& name) {
        const int before = Outside->Speakers.TimesPlayed("click");
        Tap("SettingsWindow/" + name);
        return Outside->Speakers.TimesPlayed("click") - before;
    }
};

TEST_F(Settings, EachSwitchActsAtOnceAndSurvivesARestart) {
    EXPECT_TRUE(IsOn("music") && IsOn("sounds") && IsOn("vibration"));
    EXPECT_TRUE(Outside->Speakers.IsPlaying("lobby"));

    Tap("SettingsWindow/music");
    Tap("SettingsWindow/vibration");
    EXPECT_FALSE(Outside->Speakers.IsPlaying("lobby"));
    EXPECT_FALSE(Locator().VibrationIsOn);

    LaunchAndOpen();
    // The switch that was not touched must keep its state as well.
    EXPECT_TRUE(!IsOn("music") && IsOn("sounds") && !IsOn("vibration"));
    EXPECT_FALSE(Outside->Speakers.IsPlaying("lobby"));
    EXPECT_FALSE(Locator().VibrationIsOn);

    Tap("SettingsWindow/music");
    Tap("SettingsWindow/sounds");
    EXPECT_TRUE(Outside->Speakers.IsPlaying("lobby"));

    LaunchAndOpen();
    EXPECT_TRUE(IsOn("music") && !IsOn("sounds") && !IsOn("vibration"));
    // With sounds off the tap makes no click, yet the switch still works, as the next check shows.
    EXPECT_EQ(ClicksFromTapping("vibration"), 0);
    EXPECT_TRUE(Locator().VibrationIsOn);
}

TEST_F(Settings, MusicSwitchedOnDuringAGameBringsBackTheLobbyTrack) {
    Tap("SettingsWindow/close");
    // A small picture with a single opaque pixel is enough to start a game.
    auto picture = std::make_shared<Engine::Texture>(4, 4);
    picture->SetPixel(1, 1, {200, 40, 40, 255});
    Support::StartPattern(*this, 7, picture);
    Tap("GameWindow/settings");
    Wait(0.5);

    // Off and on again. The track that starts must be the lobby's, looping, although a game is
    // open.
    Tap("SettingsWindow/music");
    Tap("SettingsWindow/music");
    const auto& lastSound = *Outside->Speakers.Sounds.back();
    EXPECT_EQ(lastSound.Name, "lobby");
    EXPECT_TRUE(lastSound.Loop && lastSound.IsPlaying);
    // Once at the launch and once from the switch.
    EXPECT_EQ(Outside->Speakers.TimesPlayed("lobby"), 2);
}

TEST_F(Settings, EveryControlClicksOnceAndBeforeItActs) {
    // Switching sounds off still clicks, because the click comes before the change. Switching them
    // on is silent for the same reason: they are still off at that moment.
    EXPECT_EQ(ClicksFromTapping("sounds"), 1);
    EXPECT_EQ(ClicksFromTapping("sounds"), 0);
    // The tutorial comes last because its panel covers the settings and has to be closed before
    // the next tap.
    for (const char* control : {"music", "vibration", "terms", "privacy", "support", "tutorial"}) {
        EXPECT_EQ(ClicksFromTapping(control), 1) << control;
    }
    Tap("TutorialPanel/close");
    EXPECT_EQ(ClicksFromTapping("close"), 1);
    Wait(0.5);
    EXPECT_FALSE(Find("SettingsWindow"));
}

TEST_F(Settings, ItNamesThePlayerAndLeadsToThePagesAndToSupport) {
    const std::string id = Server.Player().PlayerId();
    EXPECT_TRUE(FindText("User Id: " + id));

    Tap("SettingsWindow/terms");
    Tap("SettingsWindow/privacy");
    Tap("SettingsWindow/support");
    // The addresses are compared in the order of the taps. The support mail must carry the
    // player's id.
    EXPECT_THAT(Outside->OpenedAddresses, ElementsAre(HasSubstr("/terms-of-service"), HasSubstr("/privacy-policy"),
                                                      AllOf(StartsWith("mailto:"), HasSubstr(id))));
}

} // namespace
