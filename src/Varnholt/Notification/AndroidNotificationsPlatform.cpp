/*
 * Connects the notification interface to the system's notification center. Objects made by
 * CreateNotification carry a channel, ScheduleNotification sends their record to it, and
 * OnDelivered wraps what the center reports and raises NotificationReceived. The constructor
 * subscribes to the center and Dispose ends that subscription.
 */
#include "Varnholt/Notification/AndroidNotificationsPlatform.h"

#include "Varnholt/Notification/AndroidGameNotification.h"

namespace Varnholt::Notification {

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
    _center.EventDelivered.Add(this, &AndroidNotificationsPlatform::OnDelivered);
}

void AndroidNotificationsPlatform::Dispose() {
    _center.EventDelivered.Remove(this, &AndroidNotificationsPlatform::OnDelivered);
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    _center.RegisterChannel({.Id = channel.Id,
                             .Name = channel.Name,
                             .Description = channel.Description,
                             .Importance = static_cast<int>(channel.Style),
                             .CanBypassDoNotDisturb = channel.HighPriority,
                             .CanShowBadge = channel.ShowsBadge,
                             .EnableLights = channel.ShowLights,
                             .EnableVibration = channel.Vibrates,
                             .VibrationPattern = channel.VibrationPattern,
                             .LockScreenVisibility = static_cast<int>(channel.Privacy)});
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    // The channel is copied here, so a later change of DefaultChannelId does not affect
    // notifications that already exist.
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) {
    // Only this platform's own class has a record to send. A null pointer also fails the cast and
    // throws.
    auto* notification = dynamic_cast<AndroidGameNotification*>(gameNotification.get());
    if (!notification) {
        throw std::invalid_argument("gameNotification");
    }
    if (const auto id = notification->Id()) {
        _center.SendWithId(notification->Record, notification->DeliveredChannel, *id);
    } else {
        // The id chosen by the system is stored in the caller's object, so that it can later be
        // used to cancel the notification and to match its delivery.
        notification->SetId(_center.Send(notification->Record, notification->DeliveredChannel));
    }
    // Marked last, so a send that throws leaves the notification unscheduled.
    notification->OnScheduled();
}

void AndroidNotificationsPlatform::OnDelivered(const Platform::SentNotification& delivered) {
    AndroidGameNotification notification;
    notification.Record = delivered.Content;
    notification.DeliveredChannel = delivered.ChannelId;
    notification.SetId(delivered.Id);
    // The object lives on the stack, so listeners may use the reference only during the call.
    NotificationReceived(notification);
}

} // namespace Varnholt::Notification
