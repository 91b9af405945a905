#pragma once

#include "Engine/Trackable.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order they were added. Main thread only.
///
/// Every handler has an owner and is never called once the owner is gone. A raise is safe against handlers being
/// added (they wait for the next raise) or removed (they are skipped), and against the event's own destruction.
/// An exception from a handler ends the raise and reaches the caller.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Only RemoveAll takes such a handler off again.
    void Add(const Trackable* owner, std::function<void(Args...)> handler) { Append(owner, {}, std::move(handler)); }

    /// Takes off the latest matching handler, if there is one.
    template <class Method>
    void Remove(const Trackable* owner, Method method) {
        const Key key = KeyOf(method);
        for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) {
            if ((*slot)->Owner == owner && (*slot)->MethodKey == key && (*slot)->IsLive()) {
                (*slot)->OwnerLifetime.reset();
                break;
            }
        }
        Prune();
    }

    void RemoveAll(const Trackable* owner) {
        for (const auto& slot : _slots) {
            if (slot->Owner == owner) {
                slot->OwnerLifetime.reset();
            }
        }
        Prune();
    }

    void Clear() {
        for (const auto& slot : _slots) {
            slot->OwnerLifetime.reset();
        }
        _slots.clear();
    }

    void operator()(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->IsLive()) {
                slot->Call(args...);
            }
        }
    }

private:
    /// The bytes of a member function pointer, since pointers of different classes cannot be compared.
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Slot {
        const Trackable* Owner;
        Lifetime OwnerLifetime;
        Key MethodKey;
        std::function<void(Args...)> Call;

        bool IsLive() const { return !OwnerLifetime.expired(); }
    };

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Append(const Trackable* owner, Key key, std::function<void(Args...)> call) {
        Prune();
        _slots.push_back(std::make_shared<Slot>(Slot{owner, owner->GetLifetime(), key, std::move(call)}));
    }

    void Prune() {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace Engine
