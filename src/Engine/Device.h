#pragma once

#include "Engine/Trackable.h"

#include <vector>

namespace Engine {

/// The base of an interface to something outside the game. An implementation serves the interface from its
/// construction to its destruction, and of several the newest does. Main thread only.
template <class Interface>
class Device : public Trackable {
public:
    /// Empty while nothing serves the interface.
    static Ref<Interface> Find() { return _living.empty() ? nullptr : static_cast<Interface*>(_living.back()); }

    /// Throws while nothing serves the interface.
    static Interface& Current() { return *Find(); }

    ~Device() override { std::erase(_living, this); }

private:
    friend Interface;

    Device() { _living.push_back(this); }

    static inline std::vector<Device*> _living;
};

} // namespace Engine
