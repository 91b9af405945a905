/*
 * Reads and writes the `text` property of an item through Widget's Get and Set.
 */
#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A TextBox.
class InputField : public Widget {
public:
    using Widget::Widget;

    std::string GetText() const { return Get("text").As<std::string>(); }
    void SetText(const std::string& text) const { Set("text", text); }
};

} // namespace Engine
