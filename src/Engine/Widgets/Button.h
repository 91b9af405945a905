#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A Tappable, or a control made from one.
class Button : public Widget {
public:
    using Widget::Widget;

    Event<>& OnClick() const { return Signal("clicked"); }
    Event<>& OnPointerDown() const { return Signal("pointerDown"); }
    /// Also when a list takes the touch over.
    Event<>& OnPointerUp() const { return Signal("pointerUp"); }

    /// A button that is not interactable still swallows touches.
    bool IsInteractable() const { return Get("interactable").As<bool>(); }
    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
};

} // namespace Engine
