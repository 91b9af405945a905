/*
 * Checks which buttons make the click sound, by counting how often the speakers were asked to play
 * it.
 */
#include "Scripts/Game/Audio/AudioManager.h"
#include "Support/GameTest.h"

using ButtonClickSoundTest = Support::GameTest;

TEST_F(ButtonClickSoundTest, EveryButtonClicksUnlessItIsLockedOrToldNotTo) {
    LaunchIntoMainScene();
    Locator().AudioManager->SetSoundsOn(true);
    Instantiate(R"(Column {
        Tappable { objectName: "hiding"; width: 200; height: 200; onClicked: visible = false }
        Tappable { objectName: "quiet"; width: 200; height: 200; clickSound: false }
        Tappable { objectName: "locked"; width: 200; height: 200; interactable: false }
    })");

    Tap("quiet");
    Tap("locked");
    // The silent buttons are tapped first, so a count of zero covers both of them.
    EXPECT_EQ(Outside->Speakers.TimesPlayed("click"), 0);
    // This button hides itself in its own click handler and must still be heard.
    Tap("hiding");
    EXPECT_EQ(Outside->Speakers.TimesPlayed("click"), 1);
}
