#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/QuantizeHelper.h"

namespace ImageQuantization::Example {

/// The scene in which a content maker tries the quantizer's settings on one picture.
class QuantizeController : public Engine::Component {
public:
    /// Replaces the template's picture. Called before the first frame.
    void SetSourcePicture(std::shared_ptr<Engine::Texture> picture) { _source = std::move(picture); }

private:
    void Bind(Engine::Fields& fields) override;
    void Start() override;

    /// Quantizes with the size and colour count that the sliders show.
    void Restart();
    void RebuildPalette();
    void Show(std::shared_ptr<Engine::Texture> picture);
    void UpdateLabels();
    Engine::Vector2Int ChosenSize() const;

    void OnFilterChanged();
    void OnFindEdgesClick();
    void OnSaveClick();

    Engine::Slider _sizeSlider;
    Engine::Slider _colorsSlider;
    Engine::Slider _brightnessSlider;
    Engine::Slider _contrastSlider;
    Engine::Text _sizeText;
    Engine::Text _colorsText;
    Engine::Text _brightnessText;
    Engine::Text _contrastText;
    Engine::Text _pixelsText;
    Engine::Text _statusText;
    Engine::Button _restartButton;
    Engine::Button _findEdgesButton;
    Engine::Button _saveButton;
    Engine::Toggle _smallScaleToggle;
    Engine::Image _resultImage;
    Engine::Object _paletteContainer;
    Engine::Template _paletteTemplate;

    std::vector<Engine::Object> _swatches;
    std::shared_ptr<Engine::Texture> _source;
    std::shared_ptr<Engine::Texture> _shown;
    Common::QuantizeHelper _quantizeHelper;
};

} // namespace ImageQuantization::Example
