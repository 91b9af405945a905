#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Image.h"

namespace PixelArtCore::Views {

/// One button of the palette. It sits on a Tappable.
class PaletteColorView : public Engine::Component {
public:
    /// Above this luma a colour gets a black number.
    static constexpr float Threshold = 0.6f;

    static bool IsLightColor(Engine::Color color);

    void SetColor(const Engine::Sprite& number, Engine::Color color, std::function<void()> onClick);
    void OnClick();
    void Selected(bool selected);
    /// A colour that is done leaves the palette for good.
    void ColorDone(bool done);

private:
    void Bind(Engine::Fields& fields) override;
    void Awake() override;

    Engine::Image _numberIcon;
    Engine::Image _backgroundIcon;
    std::function<void()> _onClick;
};

} // namespace PixelArtCore::Views
