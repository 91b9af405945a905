#pragma once

#include "Varnholt/DIContainer/Roles.h"

#include <functional>
#include <memory>

namespace Varnholt::CustomFrameLoop {

class ILoopSystem {
public:
    virtual ~ILoopSystem() = default;

    /// Calls the callback every frame until the handle is disposed, across scene loads too.
    /// Dropping the handle does not dispose it.
    virtual std::shared_ptr<DIContainer::IDisposable> Start(std::function<void()> callback) = 0;
};

/// One list of callbacks for each phase of the frame. A list runs after the engine's own work in its phase.
namespace Loops {

ILoopSystem& PreUpdate();
ILoopSystem& Update();
/// Starting throws once a container has taken this phase out of the frame.
ILoopSystem& FixedUpdate();
ILoopSystem& PreLateUpdate();
ILoopSystem& PostLateUpdate();

} // namespace Loops

} // namespace Varnholt::CustomFrameLoop
