#pragma once

#include <functional>
#include <string>

namespace Plugins::NativeAlerts {

struct AndroidAlertButton {
    std::string ButtonText;
    bool CloseAfterClick = false;
    /// May be empty. An alert can outlive the scene that showed it, so this must not point into one.
    std::function<void()> Callback;
};

} // namespace Plugins::NativeAlerts
