/*
 * Recycles instances by moving them between an idle queue and an in-use list. Get takes from the
 * front of the queue and Store appends to its back, so instances take turns. Prewarm and both ways
 * of releasing end in Store, which alone fills the queue.
 */
#include "Varnholt/Pool/InstancePool.h"

using namespace Engine;

namespace Varnholt::Pool {

InstancePool::InstancePool(Template source, Object content, Object storage)
    : _template(std::move(source)), _content(std::move(content)), _storage(std::move(storage)) {}

void InstancePool::Prewarm(int count) {
    for (int i = 0; i < count; ++i) {
        Store(_template.Instantiate(_storage));
    }
}

Object InstancePool::Get() {
    Object instance;
    // An idle instance may have been destroyed from outside.
    while (!instance && !_idle.empty()) {
        instance = _idle.front();
        _idle.pop_front();
    }
    if (instance) {
        instance.SetParent(_content);
    } else {
        instance = _template.Instantiate(_content);
    }
    _inUse.push_back(instance);
    instance.SetActive(true);
    return instance;
}

void InstancePool::Release(const Object& instance) {
    // Store runs only if the instance was in use; otherwise a second release would queue it twice
    // and Get could hand it out to two users.
    if (std::erase(_inUse, instance) > 0) {
        Store(instance);
    }
}

void InstancePool::ReleaseAllInstances() {
    for (const Object& instance : std::exchange(_inUse, {})) {
        Store(instance);
    }
}

void InstancePool::Dispose() {
    // Everything becomes idle first, so the one loop below reaches all instances.
    ReleaseAllInstances();
    for (const Object& instance : std::exchange(_idle, {})) {
        instance.Destroy();
    }
}

void InstancePool::Store(const Object& instance) {
    instance.SetActive(false);
    instance.SetParent(_storage);
    _idle.push_back(instance);
}

} // namespace Varnholt::Pool
