#pragma once

#include "Plugins/NativeAlerts/AndroidAlertButton.h"

namespace Plugins::NativeAlerts {

/// Shows the system's own dialogs through the Java plug-in. No call waits for the player's answer.
class AndroidNativeAlert {
public:
    /// Creates the plug-in, once: a restart of the scenes keeps it.
    static void Initialize();

    static void ShowOneButtonAlert(const std::string& title, const std::string& message,
                                   const AndroidAlertButton& button);
    static void ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                   const AndroidAlertButton& positiveButton, const AndroidAlertButton& negativeButton);
};

} // namespace Plugins::NativeAlerts
