#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A UiCanvas, which fits the 1080 x 1920 reference to the screen.
class UiScaler : public Widget {
public:
    using Widget::Widget;

    /// 0 keeps the reference width, 1 the reference height, and values between blend the two.
    void SetMatch(float match) const { Set("match", match); }
};

} // namespace Engine
