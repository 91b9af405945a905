/*
 * Turns method calls that arrive by name from the bridge into calls of the two stored actions. An
 * empty action makes its click do nothing.
 */
#include "Plugins/NativeAlerts/AndroidPluginCallback.h"

namespace Plugins::NativeAlerts {

AndroidPluginCallback::AndroidPluginCallback(std::function<void()> positiveCallback,
                                             std::function<void()> negativeCallback)
    : _positiveCallback(std::move(positiveCallback)), _negativeCallback(std::move(negativeCallback)) {}

void AndroidPluginCallback::onPositiveClick() const {
    if (_positiveCallback) {
        _positiveCallback();
    }
}

void AndroidPluginCallback::onNegativeClick() const {
    if (_negativeCallback) {
        _negativeCallback();
    }
}

Platform::JavaValue AndroidPluginCallback::Call(const std::string& method, const Platform::JavaArguments&) {
    if (method == "onPositiveClick") {
        onPositiveClick();
    } else if (method == "onNegativeClick") {
        onNegativeClick();
    } else {
        // An unknown name throws, so it cannot pass for a click whose action is empty.
        throw std::invalid_argument("AlertCallback has no method " + method);
    }
    return {};
}

} // namespace Plugins::NativeAlerts
