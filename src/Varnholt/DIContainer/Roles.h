#pragma once

/// A service takes a role by deriving from it. The container drives each role in binding order.
namespace Varnholt::DIContainer {

class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Once, when every service is bound.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;

    /// Every frame, after the components' updates.
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;

    /// For a service: when the scene unloads, while all other services still exist.
    virtual void Dispose() = 0;
};

} // namespace Varnholt::DIContainer
