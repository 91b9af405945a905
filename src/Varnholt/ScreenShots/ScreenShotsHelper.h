#pragma once

#include "Engine/Component.h"

#include <functional>

namespace Varnholt::ScreenShots {

/// A developer's tool that takes one screenshot, for a store page say, and then destroys its own object.
class ScreenShotsHelper : public Engine::Component {
public:
    /// Writes "ScreenShot_<width>x<height>.png" into the folder once the current frame has been drawn.
    void Init(std::string saveFolder, std::function<void()> onComplete);

private:
    Engine::Task<> ChangeLanguageAndTakeScreenShot(std::string saveFolder, std::function<void()> onComplete);
};

} // namespace Varnholt::ScreenShots
