#pragma once

#include "Engine/Component.h"
#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/DIContainer/Services.h"

#include <unordered_map>

namespace Varnholt::DIContainer {

/// Owns the services for one life of its scene, and initialises, ticks and disposes them in binding order.
/// It sits on the scene's root, so that it ends after everything that uses a service.
class Container : public Engine::Component {
public:
    ~Container() override;

    /// The container of the current scene; empty when the scene has none.
    static Engine::Ref<Container> Live();

    /// True from the end of Init until the scene unloads.
    bool IsRunning() const { return _disposable != nullptr; }

    /// Creates the service now, so its constructor can look up only what was bound before it.
    template <class T, class... Args>
    T& Bind(const Args&... args) {
        const auto service = std::make_shared<T>(args...);
        _owned.push_back(service);
        SetService(typeid(T), service.get());
        SetBindings(RolesOf(*service), false);
        return *service;
    }

    /// Registers an object that the scene owns, and initialises it at once.
    template <class T>
    void Inject(T& object) {
        SetService(typeid(object), dynamic_cast<void*>(&object));
        SetBindings(RolesOf(object), true);
    }

    /// The service bound as exactly this class. When there is none, logs a line and gives null.
    template <class T>
    T* GetService() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    void* Find(std::type_index type) const;

    /// Takes the first tickable of this class off the list.
    void RemoveMissingTickable(std::type_index type);

    /// For an injected object that ends before the scene: it leaves every role list, and the look-ups when it is still
    /// the one registered for its class. Its class is not enough to find it, since two objects of one class may be
    /// injected.
    template <class T>
    void Forget(T& object) {
        Forget(typeid(object), dynamic_cast<void*>(&object), RolesOf(object));
    }

    /// The role lists in the order in which they run.
    const std::vector<IInitializable*>& InitializableServices() const { return _initializableServices; }
    const std::vector<ITickable*>& TickableServices() const { return _tickableServices; }
    const std::vector<IDisposable*>& DisposableServices() const { return _disposableServices; }

protected:
    virtual void InstallBindings() = 0;
    virtual void Init();

    /// Makes this the live container. An override calls it first, and Init when it is ready.
    void Awake() override;
    void OnDestroy() override;

private:
    struct Roles {
        IInitializable* Initializable;
        IDisposable* Disposable;
        ITickable* Tickable;
    };

    template <class T>
    static Roles RolesOf(T& service) {
        if constexpr (std::is_polymorphic_v<T>) {
            return {dynamic_cast<IInitializable*>(&service), dynamic_cast<IDisposable*>(&service),
                    dynamic_cast<ITickable*>(&service)};
        } else {
            return {};
        }
    }

    void SetService(std::type_index type, void* service);
    void SetBindings(Roles roles, bool invokeAfterInject);
    void Forget(std::type_index type, void* object, Roles roles);
    void Tick();
    void StopTicking();

    std::vector<IInitializable*> _initializableServices;
    std::vector<IDisposable*> _disposableServices;
    std::vector<ITickable*> _tickableServices;
    std::unordered_map<std::type_index, void*> _allData;
    std::vector<std::shared_ptr<void>> _owned;
    std::shared_ptr<IDisposable> _disposable;
};

} // namespace Varnholt::DIContainer
