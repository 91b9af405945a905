#pragma once

#include "Engine/Value.h"

namespace Engine {

/// A ToggleSwitch.
class Toggle : public Widget {
public:
    using Widget::Widget;

    bool IsOn() const { return Get("checked").As<bool>(); }
    void SetOn(bool on) const { Set("checked", on); }

    /// Raised for the player's changes only, not for SetOn.
    Event<>& OnToggled() const { return Signal("toggled"); }
};

} // namespace Engine
