#pragma once

#include "Engine/Template.h"

#include <deque>

namespace Varnholt::Pool {

/// Reusable instances of one template. Those in use are on, under the content parent; the idle ones are off, under
/// the storage parent.
class InstancePool {
public:
    InstancePool(Engine::Template source, Engine::Object content, Engine::Object storage);

    /// Makes this many idle instances.
    void Prewarm(int count);

    /// The instance that has been idle longest, or a new one.
    Engine::Object Get();

    /// Ignores an object that is not in use from this pool, so a second release is harmless.
    void Release(const Engine::Object& instance);
    void ReleaseAllInstances();

    /// Destroys every instance, idle or not.
    void Dispose();

private:
    void Store(const Engine::Object& instance);

    Engine::Template _template;
    Engine::Object _content;
    Engine::Object _storage;
    std::deque<Engine::Object> _idle;
    std::vector<Engine::Object> _inUse;
};

} // namespace Varnholt::Pool
