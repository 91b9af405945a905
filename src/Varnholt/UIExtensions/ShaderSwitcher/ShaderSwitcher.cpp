/*
 * Walks the object tree and gives each text and image the effect and sprite of the chosen look.
 * The state is remembered, so asking for the present one does nothing unless forced.
 */
#include "Varnholt/UIExtensions/ShaderSwitcher/ShaderSwitcher.h"

#include "Engine/Widgets/Graphic.h"
#include "Engine/Widgets/Image.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::UIExtensions {

static const bool kRegistered = RegisterComponent<ShaderSwitcher>("ShaderSwitcher");

void ShaderSwitcher::Bind(Fields& fields) {
    fields.GetOptional("normal", _normal.Material);
    fields.GetOptional("disable", _disable.Material);
    fields.GetOptional("textNormal", _normal.TextMaterial);
    fields.GetOptional("textDisable", _disable.TextMaterial);
    fields.GetOptional("spriteNormal", _normal.Picture);
    fields.GetOptional("spriteDisable", _disable.Picture);
    fields.GetOptional("immunableObjects", _immunableObjects);
    fields.GetOptional("isDisable", _isDisable);
}

// Bind sets _isDisable without applying a look, so only a forced call applies the look of the
// state that was bound.
void ShaderSwitcher::Switch(bool isDisable, bool force) {
    if (isDisable != _isDisable || force) {
        _isDisable = isDisable;
        Apply(isDisable ? _disable : _normal, GetObject());
    }
}

void ShaderSwitcher::Apply(const Look& look, const Object& object) const {
    const Graphic graphic(object);
    const bool immune = std::ranges::find(_immunableObjects, object) != _immunableObjects.end();

    // A text takes its own material even when immune. Without one it shares the images' material,
    // and then immunity counts.
    if (graphic.IsText() && look.TextMaterial) {
        graphic.SetEffect(look.TextMaterial);
    } else if ((graphic.IsText() || graphic.IsImage()) && !immune) {
        graphic.SetEffect(look.Material);
    }
    if (graphic.IsImage() && look.Picture) {
        Image(object).SetSprite(look.Picture);
    }

    // Immunity is not passed down: the children of an immune object are still switched.
    for (const Object& child : object.GetChildren()) {
        Apply(look, child);
    }
}

} // namespace Varnholt::UIExtensions
