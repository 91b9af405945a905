#pragma once

#include "Engine/Fields.h"
#include "Engine/Task.h"

namespace Engine {

/// Behaviour that a template attaches to one of its items. What a hook throws is logged, except from Bind.
class Component : public Trackable {
public:
    const Object& GetObject() const { return _object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    /// "object name (class name)".
    std::string ToString() const;

    /// Starts a task that is dropped when the component is destroyed.
    void Run(Task<> task);

    /// Starts a task that is dropped when the component is disabled, and at once if it is disabled already.
    void StartRoutine(Task<> task);
    void StopAllRoutines() { _routines.Stop(); }

protected:
    /// Reads the fields. The other components of the template exist, but may not be bound yet.
    virtual void Bind(Fields&) {}
    /// Once, when the whole template is bound, whether or not the object is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Children come before their parents, and all that is destroyed together can still be reached.
    virtual void OnDestroy() {}

private:
    friend class ComponentLifecycle;

    Object _object;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
    TaskScope _tasks;
    TaskScope _routines;
};

using ComponentFactory = std::shared_ptr<Component> (*)();

bool RegisterComponentFactory(std::string name, ComponentFactory factory);

/// Lets templates attach the class by name. Called once, from the class's own source file:
///     static const bool kRegistered = RegisterComponent<ShopWindowView>("ShopWindowView");
template <class T>
bool RegisterComponent(std::string name) {
    return RegisterComponentFactory(std::move(name), [] { return std::shared_ptr<Component>(std::make_shared<T>()); });
}

} // namespace Engine
