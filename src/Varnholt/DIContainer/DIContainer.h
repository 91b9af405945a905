#pragma once

#include "Varnholt/DIContainer/Container.h"

namespace Varnholt::DIContainer {

/// A container that can be reached as its own class T.
template <class T>
class DIContainer : public Container {
public:
    /// Empty from the moment its scene is gone until the next container wakes.
    static Engine::Ref<T> Instance() { return dynamic_cast<T*>(Live().Get()); }

private:
    // Only T derives from it, so that Instance finds what it is asked for.
    DIContainer() = default;
    friend T;
};

} // namespace Varnholt::DIContainer
