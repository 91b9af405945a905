/*
 * Carries one milestone percentage to the window as its opening data. Without an argument it holds
 * 0, which is none of the milestones.
 */
#pragma once

#include "Varnholt/MVC/WindowData.h"

namespace Game::Windows::ProgressRewardPanel {

struct ProgressRewardPanelData : Varnholt::MVC::WindowData {
    explicit ProgressRewardPanelData(int progressPercent = 0) : ProgressPercent(progressPercent) {}

    /// The milestone: 25, 50, 75 or 100.
    int ProgressPercent;
};

} // namespace Game::Windows::ProgressRewardPanel
