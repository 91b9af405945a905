#pragma once

#include "Varnholt/MVC/WindowData.h"

namespace Game::Windows::TutorialPanel {

struct TutorialPanelData : Varnholt::MVC::WindowData {
    explicit TutorialPanelData(bool showCloseButton) : ShowCloseButton(showCloseButton) {}

    /// False on the first run, true for a replay from the settings.
    bool ShowCloseButton;
};

} // namespace Game::Windows::TutorialPanel
