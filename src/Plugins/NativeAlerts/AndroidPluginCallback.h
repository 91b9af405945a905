#pragma once

#include "Platform/JavaBridge.h"

#include <functional>

namespace Plugins::NativeAlerts {

/// Our side of the Java interface com.tarnwick.nativealerts.AlertCallback.
class AndroidPluginCallback : public Platform::JavaObject {
public:
    /// Either action may be empty.
    AndroidPluginCallback(std::function<void()> positiveCallback, std::function<void()> negativeCallback);

    void onPositiveClick() const;
    void onNegativeClick() const;

    Platform::JavaValue Call(const std::string& method, const Platform::JavaArguments& arguments) override;

private:
    std::function<void()> _positiveCallback;
    std::function<void()> _negativeCallback;
};

} // namespace Plugins::NativeAlerts
