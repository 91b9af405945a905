/*
 * Pairs a shared notification with a flag for rescheduling, which is off by default.
 */
#pragma once

#include "Varnholt/Notification/IGameNotification.h"

#include <memory>

namespace Varnholt::Notification {

struct PendingNotification {
    bool Reschedule = false;
    std::shared_ptr<IGameNotification> Notification;
};

} // namespace Varnholt::Notification
