#pragma once

#include "Scripts/Game/Windows/TutorialPanel/TutorialPanelView.h"
#include "Support/EngineTest.h"

namespace Support {

/// Waits for the next button of each slide and taps it. The last slide's closes the tutorial.
inline void PageThroughTutorial(EngineTest& test, int slides = Game::Windows::TutorialPanel::kSlideCount) {
    for (int slide = 0; slide < slides; ++slide) {
        test.Tap("TutorialPanel/next");
    }
}

} // namespace Support
