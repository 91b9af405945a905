#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A ProgressBar, or any item with a value property. The template sets the range.
class Slider : public Widget {
public:
    using Widget::Widget;

    float GetValue() const { return Get("value").As<float>(); }
    void SetValue(float value) const { Set("value", value); }
    Event<>& OnValueChanged() const { return Signal("valueChanged"); }
};

} // namespace Engine
