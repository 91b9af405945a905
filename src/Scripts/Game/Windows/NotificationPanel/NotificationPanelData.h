/*
 * Carries a toast's text and colour from whoever opens the panel to its controller, which copies
 * both into the view's model.
 */
#pragma once

#include "Engine/Color.h"
#include "Varnholt/MVC/WindowData.h"

#include <string>

namespace Game::Windows::NotificationPanel {

struct NotificationPanelData : Varnholt::MVC::WindowData {
    NotificationPanelData(std::string text, Engine::Color color)
        : NotificationText(std::move(text)), TextColor(color) {}

    std::string NotificationText;
    Engine::Color TextColor;
};

} // namespace Game::Windows::NotificationPanel
