/*
 * The contract for storing pending notifications and restoring them, where the given platform is
 * there to create the restored objects.
 */
#pragma once

#include "Varnholt/Notification/IGameNotificationsPlatform.h"
#include "Varnholt/Notification/PendingNotification.h"

namespace Varnholt::Notification {

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
    virtual std::vector<std::shared_ptr<IGameNotification>> Deserialize(IGameNotificationsPlatform& platform) = 0;
};

} // namespace Varnholt::Notification
