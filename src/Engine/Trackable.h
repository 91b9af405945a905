#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

/// Expires when the thing it stands for is gone.
using Lifetime = std::weak_ptr<const void>;

/// The base of whatever handles events or is pointed at by a Ref, so that both can tell when it has gone.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    Lifetime GetLifetime() const { return _alive; }

protected:
    /// Counts as gone from now on, although the memory may last a little longer.
    void EndLifetime() { _alive.reset(); }

private:
    std::shared_ptr<const void> _alive = std::make_shared<char>();
};

/// A pointer that does not own and becomes empty when its target goes. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}

    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* target = Get()) {
            return *target;
        }
        throw std::logic_error("An empty or destroyed reference was followed");
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

/// Wraps a callback so that it does nothing once the lifetime has expired.
template <class Callback>
auto Guarded(Lifetime lifetime, Callback callback) {
    return [lifetime = std::move(lifetime), callback = std::move(callback)](auto&&... args) mutable {
        if (!lifetime.expired()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace Engine
