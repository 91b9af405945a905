/*
 * Connects the sliders, buttons and toggle to the quantizer and shows its result. Restart
 * quantizes the source, rebuilds the swatches and ends in OnFilterChanged, which derives the shown
 * picture from the helper's stored result. The brightness and contrast sliders go through that
 * last step alone, while the size and colour sliders change only the labels until Restart runs
 * again. Edge detection and saving work on _shown, so they depend on the Restart that Start
 * performs.
 */
#include "PixelArtCore/ImageQuantization/Example/QuantizeController.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "PixelArtCore/ImageQuantization/Example/PaletteView.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/Filters.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"

#include <fmt/core.h>

#include <algorithm>

using namespace Engine;
using namespace ImageQuantization::Common;

namespace ImageQuantization::Example {

// The initialiser runs for its side effect, which registers the class under this name.
static const bool kRegistered = RegisterComponent<QuantizeController>("QuantizeController");

void QuantizeController::Bind(Fields& fields) {
    fields.Get("sizeSlider", _sizeSlider);
    fields.Get("colorsSlider", _colorsSlider);
    fields.Get("brightnessSlider", _brightnessSlider);
    fields.Get("contrastSlider", _contrastSlider);
    fields.Get("sizeText", _sizeText);
    fields.Get("colorsText", _colorsText);
    fields.Get("brightnessText", _brightnessText);
    fields.Get("contrastText", _contrastText);
    fields.Get("pixelsText", _pixelsText);
    fields.Get("statusText", _statusText);
    fields.Get("restartButton", _restartButton);
    fields.Get("findEdgesButton", _findEdgesButton);
    fields.Get("saveButton", _saveButton);
    fields.Get("smallScaleToggle", _smallScaleToggle);
    fields.Get("resultImage", _resultImage);
    fields.Get("paletteContainer", _paletteContainer);
    fields.Get("paletteTemplate", _paletteTemplate);

    // This sets _source, so a picture given through SetSourcePicture has to come later or it is
    // overwritten.
    Sprite source;
    fields.Get("source", source);
    _source = source.GetTexture();
}

void QuantizeController::Start() {
    _sizeSlider.OnValueChanged().Add(this, &QuantizeController::UpdateLabels);
    _colorsSlider.OnValueChanged().Add(this, &QuantizeController::UpdateLabels);
    _brightnessSlider.OnValueChanged().Add(this, &QuantizeController::OnFilterChanged);
    _contrastSlider.OnValueChanged().Add(this, &QuantizeController::OnFilterChanged);
    _restartButton.OnClick().Add(this, &QuantizeController::Restart);
    _findEdgesButton.OnClick().Add(this, &QuantizeController::OnFindEdgesClick);
    _saveButton.OnClick().Add(this, &QuantizeController::OnSaveClick);

    _resultImage.SetSize({static_cast<float>(_source->GetWidth()), static_cast<float>(_source->GetHeight())});
    // Gives _shown its first picture, which the edge and save handlers dereference.
    Restart();
}

void QuantizeController::Restart() {
    const auto [width, height] = ChosenSize();
    _quantizeHelper.Quantize(*_source, static_cast<int>(_colorsSlider.GetValue()), width, height);
    _pixelsText.SetText(fmt::format("Pixels Amount: {0}", width * height));
    RebuildPalette();
    OnFilterChanged();
}

void QuantizeController::RebuildPalette() {
    // The exchange empties _swatches before the old objects are destroyed, so the new swatches
    // start from an empty list.
    for (const Object& swatch : std::exchange(_swatches, {})) {
        swatch.Destroy();
    }
    // These are the quantized colours before brightness and contrast, so the filter sliders leave
    // the swatches alone.
    for (const Color32 color : _quantizeHelper.GetUniqColors32()) {
        _swatches.push_back(_paletteTemplate.Instantiate(_paletteContainer));
        _swatches.back().GetComponent<PaletteView>()->SetColor(color);
    }
}

void QuantizeController::Show(std::shared_ptr<Texture> picture) {
    _shown = std::move(picture);
    _resultImage.SetSprite(_shown);
}

void QuantizeController::UpdateLabels() {
    const auto [width, height] = ChosenSize();
    _sizeText.SetText(fmt::format("Size: {0}x{1}", width, height));
    _colorsText.SetText(fmt::format("Colors: {0}", _colorsSlider.GetValue()));
    _brightnessText.SetText(fmt::format("Brightness: {0}", _brightnessSlider.GetValue()));
    _contrastText.SetText(fmt::format("Contrast: {0}", _contrastSlider.GetValue()));
}

// A 200 x 400 source at width 50 gives 50 x 100. Where the limit on rows applies, the whole
// picture is squeezed and not cropped, because Quantize resizes it to exactly this size.
Vector2Int QuantizeController::ChosenSize() const {
    // A sliver of a picture would otherwise ask for more rows than a texture can have.
    const auto width = static_cast<int>(_sizeSlider.GetValue());
    return {width, std::min(PatternPicture::GetHeight(*_source, width), Texture::kMaxDecodedSide)};
}

void QuantizeController::OnFilterChanged() {
    UpdateLabels();
    // Starts from the quantized colours each time, so filter changes do not add up, and an edge
    // picture on screen is replaced.
    Show(PatternPicture::ApplyFilter(_quantizeHelper, _brightnessSlider.GetValue(), _contrastSlider.GetValue()));
}

void QuantizeController::OnFindEdgesClick() {
    // Reads the picture on screen, filters included, so a second click looks for edges in the edge
    // picture.
    Show(std::make_shared<Texture>(_shown->GetWidth(), _shown->GetHeight(), Filters::EdgeDetection(*_shown)));
}

void QuantizeController::OnSaveClick() {
    const bool isSmall = _smallScaleToggle.IsOn();
    // The small version has one pixel per cell. The big one repeats cells up to the source's size
    // and comes out opaque, so the clear border of an edge picture is lost there.
    const auto picture =
        isSmall ? _shown : QuantizeHelper::ResizeTexture(*_shown, _source->GetWidth(), _source->GetHeight());
    const std::string folder = Application::PersistentDataPath() + "/ImageQuantization/Results/";
    const std::string file = folder + (isSmall ? "Image_Small" : "Image_Big") + ".png";
    try {
        Files::CreateDirectory(folder);
        Files::Write(file, picture->EncodeToPng());
        _statusText.SetText("Saved " + file);
        Log::Info("Saved " + file);
    } catch (const std::exception& error) {
        _statusText.SetText(error.what());
        Log::Error(error.what());
    }
}

} // namespace ImageQuantization::Example
