/*
 * Pictures the tutorial slide by slide, then the settings and the shop. The second test opens the
 * tutorial from the settings, and closes each window before it needs the buttons beneath.
 */
#include "Support/Tutorial.h"
#include "Tour/Tour.h"

TEST_P(Tour, Tutorial) {
    LaunchIntoTutorial(Setting());
    Snap("TutorialPanel", 0.8);
    for (int slide = 1; slide <= Game::Windows::TutorialPanel::kSlideCount; ++slide) {
        // The long wait lets the slide's animation play before the picture is taken.
        Snap("TutorialPanel-" + std::to_string(slide), 3.3);
        Support::PageThroughTutorial(*this, 1);
    }
}

TEST_P(Tour, SettingsAndShop) {
    Server.Player().SetBalance("CN", 1240);
    LaunchIntoLobby(Setting());
    Tap("hud/settings");
    Tap("SettingsWindow/vibration");
    Snap("SettingsWindow");
    Tap("SettingsWindow/tutorial");
    Snap("TutorialPanel-replay");
    Tap("TutorialPanel/close");
    Tap("SettingsWindow/close");

    Tap("hud/shop");
    Snap("ShopWindow");
    Tap("zor_coins_ads/buy");
    Snap("RewardedVideo", 1);
    Tap("RewardedVideo/close");
    Tap("energy_pack_1/buy");
    Snap("ShopWindow-bought");
}
