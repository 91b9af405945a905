#pragma once

#include "Platform/Desktop/Outside.h"

#include <memory>

namespace Platform::Desktop {

/// Serves every platform interface for as long as it lives. It is made after the Engine::Host and before the first
/// scene, and destroyed after the last scene and before the Host.
class DesktopDevices {
public:
    using ReachabilitySource = std::function<bool()>;

    /// With the real dialogs, browser, speakers, notifications and Pictures folder.
    explicit DesktopDevices(ReachabilitySource isReachable);
    DesktopDevices(ReachabilitySource isReachable, std::shared_ptr<Outside> outside);
    ~DesktopDevices();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Platform::Desktop
