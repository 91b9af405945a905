/*
 * Defines local notifications and the interface through which the game schedules and cancels them.
 * A Notification goes to Send or SendWithId along with a channel's id, and EventDelivered reports
 * one as a SentNotification. Scheduled and displayed notifications are cancelled by separate
 * calls.
 */
#pragma once

#include "Engine/Clock.h"
#include "Engine/Device.h"
#include "Engine/Event.h"

#include <cstdint>
#include <string>

namespace Platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
    bool CanBypassDoNotDisturb = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<std::int64_t> VibrationPattern;
    int LockScreenVisibility = 0;
};

struct Notification {
    // Not the default of Number, which is 0, so whoever means it has to set it.
    static constexpr int kNoNumber = -1;

    std::string Title;
    std::string Text;
    int Number = 0;
    Engine::LocalDateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

// Adds the id and the channel, which a Notification does not carry itself.
struct SentNotification {
    int Id = 0;
    std::string ChannelId;
    Notification Content;
};

/// The system's local notifications. What is scheduled outlives the run.
class NotificationCenter : public Engine::Device<NotificationCenter> {
public:
    NotificationCenter() = default;

    // Listeners get a reference and should copy what they keep beyond the call.
    Engine::Event<const SentNotification&> EventDelivered;

    // A platform without channels may ignore this, as the desktop does, so callers need not ask
    // where they run.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Gives the id that the system chose.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    /// Replaces a scheduled notification of the same id.
    virtual void SendWithId(const Notification& notification, const std::string& channelId, int id) = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

} // namespace Platform
