#include "PixelArtCore/Scripts/Controllers/ProgressDisplay.h"

#include "Engine/Format.h"

namespace PixelArtCore::Controllers {

void ProgressDisplay::Clear() {
    _shownPercents.reset();
    if (_currentProgressTxt) {
        _currentProgressTxt.SetText("0%");
        _progressSlider.SetValue(0);
    }
}

void ProgressDisplay::Show(int percents) {
    // Most painted cells leave the percentage as it was, and laying text out is the dearest step of a batch.
    if (_currentProgressTxt && percents != _shownPercents) {
        _shownPercents = percents;
        _currentProgressTxt.SetTaggedText(Engine::Format("{0}<size=40>%</size>", percents));
        _progressSlider.SetValue(static_cast<float>(percents));
    }
}

} // namespace PixelArtCore::Controllers
