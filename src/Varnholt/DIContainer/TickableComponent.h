#pragma once

#include "Varnholt/DIContainer/Container.h"

namespace Varnholt::DIContainer {

/// The base of a component T that is injected into the container to be ticked, and may end before the scene does.
template <class T>
class TickableComponent : public Engine::Component, public ITickable {
protected:
    void OnDestroy() override {
        if (const auto container = Container::Live()) {
            container->Forget(*this);
        }
    }

private:
    TickableComponent() = default;
    friend T;
};

} // namespace Varnholt::DIContainer
