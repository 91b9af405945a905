#pragma once

#include "Engine/Event.h"
#include "Varnholt/Notification/IGameNotification.h"

namespace Varnholt::Notification {

class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    Engine::Event<const IGameNotification&> NotificationReceived;

    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) = 0;

    // To cancel is for what is still scheduled, and to dismiss for what is on screen.
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;

    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

} // namespace Varnholt::Notification
