/*
 * Opens the notification panel through the window manager, with the given text moved into the
 * panel's data and the colour fixed to white.
 */
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"

#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/Windows/NotificationPanel/NotificationPanelData.h"

namespace Game::Windows::NotificationPanel {

void ShowToast(std::string text) {
    Varnholt::DIContainer::Service<Managers::WindowManager>().OpenPanel(
        WindowId::NotificationPanel, std::make_shared<NotificationPanelData>(std::move(text), Engine::Color::White()));
}

} // namespace Game::Windows::NotificationPanel
