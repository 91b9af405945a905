/*
 * Creates components by registered name and takes them through their hooks. Create only sets a
 * component up; Awake enters it in the list that the frame passes walk, and Refresh then decides
 * whether it runs. Both passes call only running components, and Destroy takes a group out of
 * service in stages. Exceptions from the hooks called here are caught one by one, so one failure
 * does not keep the others from their turn.
 */
#include "Engine/ComponentLifecycle.h"

#include "Engine/FrameSteps.h"
#include "Engine/Log.h"

#include <map>

namespace Engine {
namespace {

// A local static, because registrations run while other source files' statics are initialised,
// possibly before this file's own.
std::map<std::string, ComponentFactory>& Factories() {
    static std::map<std::string, ComponentFactory> factories;
    return factories;
}

/// In the order they woke. Hooks append to it, so it is walked by index.
std::vector<Ref<Component>> awakeComponents;

template <class Action>
void ForEachRunning(Action action) {
    // The count is fixed at the start, so what wakes during a pass waits for the next one. Whether
    // a component runs is asked just before its turn, so one that an earlier hook disabled is
    // skipped.
    for (std::size_t i = 0, count = awakeComponents.size(); i < count; ++i) {
        if (Component* component = awakeComponents[i].Get(); component && component->IsActiveAndEnabled()) {
            Log::Catching([&] { action(*component); });
        }
    }
}

} // namespace

bool RegisterComponentFactory(std::string name, ComponentFactory factory) {
    if (!Factories().try_emplace(name, factory).second) {
        throw std::logic_error("Two components are registered as " + std::move(name));
    }
    return true;
}

bool ComponentLifecycle::IsRegistered(const std::string& name) {
    return Factories().contains(name);
}

std::shared_ptr<Component> ComponentLifecycle::Create(const std::string& name, const Object& object, bool enabled) {
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        return nullptr;
    }
    auto component = factory->second();
    component->_object = object;
    component->_enabled = enabled;
    return component;
}

void ComponentLifecycle::Awake(Component& component) {
    Log::Catching([&] { component.Awake(); });
    // Set after the hook, so a component that switches itself on or off inside Awake does not set
    // off OnEnable there.
    component._awake = true;
    awakeComponents.emplace_back(&component);
}

void ComponentLifecycle::Refresh(Component& component) {
    const bool running = component._awake && component._enabled && !component._ending && component._object.IsActive();
    // The new state is stored before the hook is called, so a hook that causes another Refresh is
    // compared with the current state and does not repeat itself.
    if (std::exchange(component._running, running) == running) {
        return;
    }
    if (running) {
        Log::Catching([&] { component.OnEnable(); });
    } else {
        component.StopAllRoutines();
        Log::Catching([&] { component.OnDisable(); });
    }
}

void ComponentLifecycle::Destroy(const std::vector<std::shared_ptr<Component>>& components) {
    for (const auto& component : components) {
        // From here on Refresh can only switch the component off, and StartRoutine drops what it
        // is given.
        component->_ending = true;
        Refresh(*component);
    }
    for (const auto& component : components) {
        // A component that never woke gets no OnDestroy.
        if (component->_awake) {
            Log::Catching([&] { component->OnDestroy(); });
        }
    }
    for (const auto& component : components) {
        // After every OnDestroy, so tasks started in those hooks are stopped too.
        component->_tasks.Stop();
    }
    for (const auto& component : components) {
        component->EndLifetime();
    }
}

void ComponentLifecycle::UpdateAll() {
    // Done before the passes, as erasing shifts the indices they walk by.
    std::erase_if(awakeComponents, [](const Ref<Component>& component) { return !component; });
    ForEachRunning([](Component& component) {
        if (!std::exchange(component._started, true)) {
            component.Start();
        }
    });
    ForEachRunning([](Component& component) {
        // A component enabled after its turn in the first pass is running but not started, so it
        // waits for the next frame.
        if (component._started) {
            component.Update();
        }
    });
}

void ComponentLifecycle::LateUpdateAll() {
    ForEachRunning([](Component& component) {
        if (component._started) {
            component.LateUpdate();
        }
    });
}

void FrameSteps::UpdateComponents() {
    ComponentLifecycle::UpdateAll();
}

void FrameSteps::LateUpdateComponents() {
    ComponentLifecycle::LateUpdateAll();
}

} // namespace Engine
