/*
 * Forwards alert requests over the Java bridge to a plug-in object that is created on first use
 * and kept in a file-wide connection. Each show call wraps the button actions in an
 * AndroidPluginCallback, whose methods the Java side calls by name when a button is clicked. Both
 * show calls reach the plug-in through Plugin(), so their callers need not initialize first.
 */
#include "Plugins/NativeAlerts/AndroidNativeAlert.h"

#include "Plugins/NativeAlerts/AndroidPluginCallback.h"

using namespace Platform;

namespace Plugins::NativeAlerts {

namespace {

constexpr const char* kPluginClass = "com.tarnwick.nativealerts.NativeAlerts";

struct Connection {
    /// The objects are good for as long as the bridge that they came from.
    Engine::Ref<JavaBridge> Bridge;
    JavaRef CurrentActivity;
    JavaRef PluginInstance;
};

Connection connection;

JavaObject& Plugin() {
    AndroidNativeAlert::Initialize();
    return *connection.PluginInstance;
}

} // namespace

void AndroidNativeAlert::Initialize() {
    if (connection.Bridge) {
        return;
    }
    JavaBridge& bridge = JavaBridge::Current();
    connection.CurrentActivity = bridge.CurrentActivity();
    connection.PluginInstance = bridge.New(kPluginClass);
    connection.PluginInstance->Call("receiveHostActivity", {connection.CurrentActivity});
    // Set last, because a set bridge marks the connection as complete: if a call above throws, the
    // next Initialize starts over.
    connection.Bridge = &bridge;
}

void AndroidNativeAlert::ShowOneButtonAlert(const std::string& title, const std::string& message,
                                            const AndroidAlertButton& button) {
    // The only button counts as the positive one. The null becomes an empty function, which a
    // negative click skips.
    const JavaRef callback = std::make_shared<AndroidPluginCallback>(button.Callback, nullptr);
    Plugin().Call("createOneButtonAlert", {title, message, button.ButtonText, button.CloseAfterClick, callback});
}

void AndroidNativeAlert::ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                            const AndroidAlertButton& positiveButton,
                                            const AndroidAlertButton& negativeButton) {
    const JavaRef callback = std::make_shared<AndroidPluginCallback>(positiveButton.Callback, negativeButton.Callback);
    Plugin().Call("createTwoButtonAlert", {title, message, positiveButton.ButtonText, negativeButton.ButtonText,
                                           positiveButton.CloseAfterClick, negativeButton.CloseAfterClick, callback});
}

} // namespace Plugins::NativeAlerts
