#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A Picture. The colour alone works on any item with a color property, such as a Rectangle or a Card.
class Image : public Widget {
public:
    using Widget::Widget;

    Sprite GetSprite() const { return Get("sprite").As<Sprite>(); }
    void SetSprite(const Sprite& sprite) const { Set("sprite", sprite); }

    /// A Picture is multiplied by it.
    Color GetColor() const { return Get("color").As<Color>(); }
    void SetColor(Color color) const { Set("color", color); }
};

} // namespace Engine
