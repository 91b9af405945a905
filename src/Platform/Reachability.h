#pragma once

#include "Engine/Device.h"

namespace Platform {

class Reachability : public Engine::Device<Reachability> {
public:
    Reachability() = default;

    /// What was last seen of the network. Never blocks.
    virtual bool IsReachable() const = 0;
};

} // namespace Platform
