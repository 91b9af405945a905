/*
 * Declares the Android implementation of the notifications platform, a thin layer over the
 * process's current notification center. Cancelling and dismissing are forwarded directly, while
 * creating, scheduling and receiving convert between the center's records and IGameNotification.
 */
#pragma once

#include "Platform/NotificationCenter.h"
#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/Notification/GameNotificationChannel.h"
#include "Varnholt/Notification/IGameNotificationsPlatform.h"

namespace Varnholt::Notification {

class AndroidNotificationsPlatform : public IGameNotificationsPlatform,
                                     public DIContainer::IDisposable,
                                     public Engine::Trackable {
public:
    // Set this before creating notifications, including those restored from a file, because each
    // takes its channel from here.
    std::string DefaultChannelId;

    AndroidNotificationsPlatform();

    void RegisterChannel(const GameNotificationChannel& channel);

    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;

    void CancelNotification(int id) override { _center.CancelScheduled(id); }
    void DismissNotification(int id) override { _center.CancelDisplayed(id); }
    void CancelAllScheduledNotifications() override { _center.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { _center.CancelAllDisplayed(); }

    // Changes of focus need no work here; the manager saves and loads its list itself.
    void OnForeground() override {}
    void OnBackground() override {}

    void Dispose() override;

private:
    void OnDelivered(const Platform::SentNotification& delivered);

    // A reference to the shared center, which is not owned, so Dispose only unsubscribes from it.
    Platform::NotificationCenter& _center = Platform::NotificationCenter::Current();
};

} // namespace Varnholt::Notification
