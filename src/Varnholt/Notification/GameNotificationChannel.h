#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varnholt::Notification {

// The values are the system's own numbers for a channel's importance and its lock-screen visibility.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<std::int64_t> VibrationPattern;
};

} // namespace Varnholt::Notification
