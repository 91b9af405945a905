#pragma once

#include "Engine/Component.h"
#include "Varnholt/Pool/InstancePool.h"

#include <typeindex>

namespace Varnholt::Pool {

/// Instances of one template, made as they are needed under the factory's own object. Field: template.
class DynamicPoolFactory : public Engine::Component {
public:
    template <class T>
    Engine::Ref<T> Get() {
        return _pool->Get().GetComponent<T>();
    }

    void Release(const Engine::Component& instance) { _pool->Release(instance.GetObject()); }

protected:
    void Bind(Engine::Fields& fields) override;

    std::optional<InstancePool> _pool;
};

/// Instances of one template, some made in advance. Fields: template, count, content and poolStorage.
class ComponentPoolFactory : public DynamicPoolFactory {
public:
    void ReleaseAllInstances() { _pool->ReleaseAllInstances(); }
    void Dispose() { _pool->Dispose(); }

private:
    void Bind(Engine::Fields& fields) override;
    void Awake() override { _pool->Prewarm(_count); }

    int _count = 0;
};

/// Instances of several templates, told apart by the class of a component on their root.
/// Fields: templates, count (of each), content and poolStorage.
class MultiplyComponentPoolFactory : public Engine::Component {
public:
    /// Empty when no template has such a component.
    template <class T>
    Engine::Ref<T> Get() {
        return GetByClass(typeid(T)).template GetComponent<T>();
    }

    void Release(const Engine::Component& instance);
    void ReleaseAllInstances();
    void Dispose();

private:
    struct Kind {
        InstancePool Pool;
        std::vector<std::type_index> Classes;
    };

    void Bind(Engine::Fields& fields) override;
    void Awake() override;
    Engine::Object GetByClass(std::type_index type);

    std::vector<Kind> _kinds;
    int _count = 0;
};

} // namespace Varnholt::Pool
