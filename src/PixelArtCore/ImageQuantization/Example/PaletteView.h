#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace ImageQuantization::Example {

/// One swatch: a colour and its code.
class PaletteView : public Engine::Component {
public:
    void SetColor(Engine::Color32 color);

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Image _image;
    Engine::Text _text;
};

} // namespace ImageQuantization::Example
