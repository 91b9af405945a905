#pragma once

#include "Engine/Component.h"

namespace Varnholt::MVC {

class BehaviourComponent : public Engine::Component {
protected:
    /// Once, in the component's first frame.
    virtual void OnStart() {}

private:
    void Start() final { OnStart(); }
};

/// A view that gets a controller when it sits on the root of a screen.
class ModuleComponent : public BehaviourComponent {};

} // namespace Varnholt::MVC
