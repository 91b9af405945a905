#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A Label.
class Text : public Widget {
public:
    using Widget::Widget;

    std::string GetText() const { return Get("text").As<std::string>(); }

    /// Shown as it is, never as markup.
    void SetText(const std::string& text) const;

    /// Understands <size=40>...</size> and <sprite index='0'>, the coin. Anything else is shown as it is.
    void SetTaggedText(std::string_view text) const;

    Color GetColor() const { return Get("color").As<Color>(); }
    void SetColor(Color color) const { Set("color", color); }
};

} // namespace Engine
