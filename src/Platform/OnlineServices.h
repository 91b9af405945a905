#pragma once

#include "Engine/Device.h"
#include "Engine/Task.h"

namespace Platform {

/// The core that the platform's online services share.
class OnlineServices : public Engine::Device<OnlineServices> {
public:
    OnlineServices() = default;

    /// Throws when the core cannot start.
    virtual Engine::Task<> Initialize() = 0;
};

} // namespace Platform
