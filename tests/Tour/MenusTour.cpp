#include "Support/Tutorial.h"
#include "Tour/Tour.h"

TEST_P(Tour, Tutorial) {
    LaunchIntoTutorial(Setting());
    for (int slide = 1; slide <= Game::Windows::TutorialPanel::kSlideCount; ++slide) {
        const std::string name = "TutorialPanel-" + std::to_string(slide);
        Snap(name + "a", 1.4);
        Snap(name + "b", 2.8);
        Support::PageThroughTutorial(*this, 1);
    }
}
