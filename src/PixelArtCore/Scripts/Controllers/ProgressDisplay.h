#pragma once

#include "Engine/Fields.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"

namespace PixelArtCore::Controllers {

/// The percentage as a text and as a bar. A screen without the text shows neither.
class ProgressDisplay {
public:
    void Bind(Engine::Fields& fields) {
        fields.GetOptional("currentProgressTxt", _currentProgressTxt);
        fields.Get("progressSlider", _progressSlider);
    }

    void SetBarVisible(bool visible) const { _progressSlider.SetActive(visible); }

    /// For a pattern that is not counted yet, or has nothing to count.
    void Clear();
    void Show(int percents);

private:
    Engine::Text _currentProgressTxt;
    Engine::Slider _progressSlider;
    std::optional<int> _shownPercents;
};

} // namespace PixelArtCore::Controllers
