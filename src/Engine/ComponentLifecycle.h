#pragma once

#include "Engine/Component.h"

namespace Engine {

/// Takes components through their hooks. Not for game code.
class ComponentLifecycle {
public:
    static bool IsRegistered(const std::string& name);

    /// Null when no class is registered under the name.
    static std::shared_ptr<Component> Create(const std::string& name, const Object& object, bool enabled);

    static void Bind(Component& component, Fields& fields) { component.Bind(fields); }
    static void Awake(Component& component);

    /// Calls OnEnable or OnDisable if the component's switch or its object's has changed.
    static void Refresh(Component& component);

    /// Disables, destroys and ends all of them, each stage for all before the next.
    static void Destroy(const std::vector<std::shared_ptr<Component>>& components);

    static void UpdateAll();
    static void LateUpdateAll();
};

} // namespace Engine
