#include "Varnholt/ScreenShots/ScreenShotsHelper.h"

#include "Engine/Capture.h"
#include "Engine/Files.h"
#include "Engine/Wait.h"

#include <fmt/core.h>

using namespace Engine;

namespace Varnholt::ScreenShots {

static const bool kRegistered = RegisterComponent<ScreenShotsHelper>("ScreenShotsHelper");

void ScreenShotsHelper::Init(std::string saveFolder, std::function<void()> onComplete) {
    StartRoutine(ChangeLanguageAndTakeScreenShot(std::move(saveFolder), std::move(onComplete)));
}

Task<> ScreenShotsHelper::ChangeLanguageAndTakeScreenShot(std::string saveFolder, std::function<void()> onComplete) {
    co_await NextFrame();
    // It takes effect at the end of the frame, and so also when the file cannot be written.
    GetObject().Destroy();

    const auto screen = CaptureScreen();
    Files::CreateDirectory(saveFolder);
    Files::Write(fmt::format("{0}/ScreenShot_{1}x{2}.png", saveFolder, screen->GetWidth(), screen->GetHeight()),
                 screen->EncodeToPng());
    if (onComplete) {
        onComplete();
    }
}

} // namespace Varnholt::ScreenShots
