#include "Engine/Component.h"

#include "Engine/ComponentLifecycle.h"
#include "Engine/TypeName.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    ComponentLifecycle::Refresh(*this);
}

std::string Component::ToString() const {
    return _object.GetName() + " (" + TypeName(typeid(*this)) + ")";
}

void Component::Run(Task<> task) {
    _tasks.Run(std::move(task));
}

void Component::StartRoutine(Task<> task) {
    // The object's switch is asked directly: OnEnable may still be on its way while a whole branch is switched on.
    if (_enabled && !_ending && _object.IsActive()) {
        _routines.Run(std::move(task));
    }
}

} // namespace Engine
