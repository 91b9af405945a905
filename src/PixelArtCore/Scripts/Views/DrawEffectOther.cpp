/*
 * Fades a style's picture in over a cell. SetColor makes the picture fully transparent and
 * StartAnimation raises its alpha to 1, so the colour has to be set first.
 */
#include "PixelArtCore/Scripts/Views/DrawEffectOther.h"

#include "Engine/Tween.h"

using namespace Engine;

namespace PixelArtCore::Views {

static const bool kRegistered = RegisterComponent<DrawEffectOther>("DrawEffectOther");

void DrawEffectOther::StartAnimation(std::function<void()> onEnd) {
    // The callbacks hold their own copy of the handle and do not reach back into this component.
    const Image picture = _coloredObjects;
    Color opaque = picture.GetColor();
    opaque.A = 1;
    Tween::To(
        picture, [picture] { return picture.GetColor(); }, [picture](Color color) { picture.SetColor(color); }, opaque,
        _animSpeed)
        .OnComplete(std::move(onEnd))
        .SpareFromKillAll();
}

void DrawEffectOther::SetColor(Color color) {
    color.A = 0;
    _coloredObjects.SetColor(color);
}

void DrawEffectOther::UpdateSprite(int styleId) {
    if (styleId != _id) {
        _coloredObjects.SetSprite(_styles.at(styleId));
        // Stored only after the lookup, which throws for an unknown style.
        _id = styleId;
    }
}

void DrawEffectOther::Bind(Fields& fields) {
    fields.Get("coloredObjects", _coloredObjects);
    fields.Get("animSpeed", _animSpeed);
    fields.Get("styles", _styles);
}

} // namespace PixelArtCore::Views
