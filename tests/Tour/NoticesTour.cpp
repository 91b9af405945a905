/*
 * Pictures the consent dialog, then windows, panels and a toast that are opened directly through
 * the window manager, so no game situation has to be brought about for them. The order matters,
 * since most stay open under the next.
 */
#include "Engine/Localization.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Tour/Tour.h"

using Game::Windows::WindowId;

TEST_P(Tour, Notices) {
    LaunchGame(Setting());
    Snap("ConsentDialog");

    LaunchIntoMainScene(Setting());
    Windows().OpenWindow(WindowId::LoadingWindow);
    Snap("LoadingWindow");
    Windows().OpenWindow(WindowId::EnergyHintWindow);
    Snap("EnergyHintWindow");
    Tap("EnergyHintWindow/close");
    Windows().OpenPanel(WindowId::PendingPanel);
    Snap("PendingPanel");
    Windows().OpenPanel(WindowId::PreloaderWindow);
    Snap("PreloaderWindow", 1.3);
    Game::Windows::NotificationPanel::ShowToast(Engine::Localization::Translate("tourney_prepare"));
    Snap("NotificationPanel");
}
