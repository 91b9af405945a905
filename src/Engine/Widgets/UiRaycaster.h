#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A UiCanvas as the input lock: while it is off nothing in the scene takes touches, and a touch under way is dropped.
class UiRaycaster : public Widget {
public:
    using Widget::Widget;

    bool IsEnabled() const { return Get("raycasts").As<bool>(); }
    void SetEnabled(bool enabled) const;
};

} // namespace Engine
