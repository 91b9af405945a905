/*
 * Shows the picture being painted: the quad of cells, a preview that is hidden once the zoom is
 * high enough, and short paint effects taken from a pool. Init stores the material before it
 * subscribes to the zoom event, because OnZoom writes to that material, and OnDisable ends the
 * subscription. An effect goes back to the pool when its animation calls back.
 */
#include "PixelArtCore/Scripts/Views/GameFieldView.h"

#include "PixelArtCore/Scripts/Common/Luma.h"
#include "PixelArtCore/Scripts/Common/PanAndZoom.h"

using namespace Engine;
using PixelArtCore::Common::PanAndZoom;

namespace PixelArtCore::Views {

static const bool kRegistered =
    RegisterComponent<GameFieldView>("GameFieldView") && RegisterComponent<EffectsPool>("EffectsPool");

namespace {

constexpr float kPreviewHiddenFromZoom = 0.95f;
/// Half a cell of a pattern 140 cells wide.
constexpr Vector2 kEffectOffset{0.0143f, 0.0143f};
constexpr float kDarkLuma = 0.25f;
constexpr Color kLightening{0.2f, 0.2f, 0.2f, 0};

} // namespace

void GameFieldView::Init(std::shared_ptr<Material> material, std::shared_ptr<Texture> preview, bool mystery) {
    _material = std::move(material);
    _pixelArtRenderer->SetMaterial(_material);

    // The picture and the tint go on a copy, so the material the renderer came with keeps its own
    // values.
    const std::shared_ptr<Material> previewMaterial = _previewRenderer->GetMaterial()->Copy();
    previewMaterial->SetTexture("_Picture", std::move(preview));
    if (mystery) {
        previewMaterial->SetColor("_Tint", _mysteryColor);
        _previewRenderer->GetObject().SetScale(kMysteryScale);
    }
    _previewRenderer->SetMaterial(previewMaterial);
    PanAndZoom::EventOnZoom.Add(this, &GameFieldView::OnZoom);
}

void GameFieldView::ShowEffect(const std::string& poolKey, int templateNumber, int styleId, Vector2 position,
                               Color color) {
    const EffectsPool::Taken taken = _effectsPool->GetObject(poolKey, templateNumber);
    const Ref<DrawEffect> effect = taken.Object;
    // A reused effect got its parent when the pool first created it.
    if (taken.Created) {
        effect->GetObject().SetParent(GetObject());
    }
    effect->GetObject().SetActive(true);
    effect->UpdateSprite(styleId);
    effect->GetObject().SetPosition(position + kEffectOffset);
    effect->SetColor(AdjustColor(color));
    // The effect returns under the key it was taken with. The guard ties the callback to this
    // view's lifetime, because it reaches the pool through the view.
    effect->StartAnimation(
        Guarded(GetLifetime(), [this, poolKey, effect] { _effectsPool->PutObject(poolKey, effect); }));
}

void GameFieldView::OnZoom(float zoom) {
    _previewRenderer->GetObject().SetActive(zoom < kPreviewHiddenFromZoom);
    _material->SetFloat("_Transparent", zoom);
}

Color GameFieldView::AdjustColor(Color color) {
    // Black has luma 0, below 0.25, and becomes (0.2, 0.2, 0.2). The added alpha is 0, so opacity
    // does not change.
    return Common::Luma(color) < kDarkLuma ? color + kLightening : color;
}

void GameFieldView::Bind(Fields& fields) {
    fields.Get("pixelArtRenderer", _pixelArtRenderer);
    fields.Get("previewRenderer", _previewRenderer);
    fields.Get("mysteryColor", _mysteryColor);
    fields.Get("effectsPool", _effectsPool);
}

void GameFieldView::OnDisable() {
    PanAndZoom::EventOnZoom.Remove(this, &GameFieldView::OnZoom);
}

} // namespace PixelArtCore::Views
