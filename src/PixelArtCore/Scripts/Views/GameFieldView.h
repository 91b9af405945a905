#pragma once

#include "Engine/Renderer.h"
#include "PixelArtCore/Scripts/Common/ObjectPool.h"
#include "PixelArtCore/Scripts/Views/DrawEffect.h"

namespace PixelArtCore::Views {

using EffectsPool = Common::ObjectPool<DrawEffect>;

/// The field in the camera's world: the quad of cells, the preview of the picture, and the paint effects.
class GameFieldView : public Engine::Component {
public:
    static constexpr float kMysteryScale = 3;

    void Init(std::shared_ptr<Engine::Material> material, std::shared_ptr<Engine::Texture> preview, bool mystery);

    /// The position is the cell's lower-left corner in the world.
    void ShowEffect(const std::string& poolKey, int templateNumber, int styleId, Engine::Vector2 position,
                    Engine::Color color);

    void OnZoom(float zoom);

    /// Lightens a colour that is too dark for an effect to be seen.
    static Engine::Color AdjustColor(Engine::Color color);

private:
    void Bind(Engine::Fields& fields) override;
    void OnDisable() override;

    Engine::Ref<Engine::Renderer> _pixelArtRenderer;
    Engine::Ref<Engine::Renderer> _previewRenderer;
    Engine::Color _mysteryColor;
    Engine::Ref<EffectsPool> _effectsPool;
    std::shared_ptr<Engine::Material> _material;
};

} // namespace PixelArtCore::Views
