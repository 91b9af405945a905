#pragma once

#include <functional>
#include <string>

namespace Plugins::NativeAlerts {

struct AndroidAlertButton {
    std::string ButtonText;
    bool CloseAfterClick = false;
    /// May be empty.
    std::function<void()> Callback;
};

} // namespace Plugins::NativeAlerts
