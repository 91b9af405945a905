#pragma once

#include <string>

namespace Game::Windows::NotificationPanel {

/// Shows a translated text in white. It is dropped while another toast is up.
void ShowToast(std::string text);

} // namespace Game::Windows::NotificationPanel
