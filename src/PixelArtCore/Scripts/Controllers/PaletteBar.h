#pragma once

#include "PixelArtCore/Scripts/Views/PaletteColorView.h"

namespace PixelArtCore::Controllers {

/// The row of colour buttons. Colours beyond the last number sprite have no button.
class PaletteBar {
public:
    void Bind(Engine::Fields& fields);

    /// Replaces the buttons. A tap on one calls onChoose with its palette index.
    void Fill(const std::vector<Engine::Color32>& palette, const std::function<void(int)>& onChoose);
    void Select(int colorId) const;
    void SetDone(int colorId, bool done) const;

private:
    std::vector<Engine::Sprite> _numbersAtlas;
    Engine::Object _bottomContainer;
    Engine::Template _colorViewTemplate;
    Engine::Object _paletteContainer;
    std::vector<Engine::Ref<Views::PaletteColorView>> _paletteColors;
};

} // namespace PixelArtCore::Controllers
