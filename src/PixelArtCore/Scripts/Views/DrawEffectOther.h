#pragma once

#include "Engine/Widgets/Image.h"
#include "PixelArtCore/Scripts/Views/DrawEffect.h"

namespace PixelArtCore::Views {

/// The style's own picture fades in over the cell.
class DrawEffectOther : public DrawEffect {
public:
    void StartAnimation(std::function<void()> onEnd) override;
    void SetColor(Engine::Color color) override;
    void UpdateSprite(int styleId) override;

private:
    void Bind(Engine::Fields& fields) override;

    Engine::Image _coloredObjects;
    float _animSpeed = 0;
    /// By style id.
    std::vector<Engine::Sprite> _styles;
    int _id = -1;
};

} // namespace PixelArtCore::Views
