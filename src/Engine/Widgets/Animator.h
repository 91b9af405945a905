#pragma once

#include "Engine/Value.h"

namespace Engine {

/// An item with a function trigger(name) that starts its own animations.
class Animator : public Widget {
public:
    using Widget::Widget;

    void SetTrigger(const std::string& name) const { Call("trigger", {name}); }
};

} // namespace Engine
