#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A ScrollView, which scrolls along one axis by drag and by wheel. Lengths are taken along that axis.
class ScrollView : public Widget {
public:
    using Widget::Widget;

    bool IsHorizontal() const { return Get("horizontal").As<bool>(); }
    Object GetContent() const { return Get("contentItem").As<Object>(); }

    float GetViewportLength() const { return Get("viewportLength").As<float>(); }
    /// The offset at which the end of the content is in view.
    float GetMaxOffset() const { return Get("maxOffset").As<float>(); }

    /// How far the content has moved up, or to the left. It passes its limits while the content is pulled past an end.
    float GetOffset() const { return Get("offset").As<float>(); }
    /// Stops any movement and goes there at once, within the limits.
    void SetOffset(float offset) const { Call("jumpTo", {offset}); }
    void GlideTo(float offset) const { Call("glideTo", {offset}); }
    Event<>& OnValueChanged() const { return Signal("offsetChanged"); }

    /// The offset as a fraction of the largest; 0 when there is nothing to scroll.
    float GetNormalizedPosition() const {
        const float range = GetMaxOffset();
        return range > 0 ? GetOffset() / range : 0;
    }
    void SetNormalizedPosition(float position) const { SetOffset(position * GetMaxOffset()); }

    /// From the start of the content to the top or left edge of something inside it.
    float OffsetOf(const Object& child) const { return Call("offsetOf", {child}).As<float>(); }

    void StopMovement() const { Call("stop", {}); }
    /// Whether the content coasts on after a drag.
    void SetInertia(bool inertia) const { Set("inertia", inertia); }
};

} // namespace Engine
