#pragma once

#include "Engine/Clock.h"

#include <optional>
#include <string>

namespace Varnholt::Notification {

/// One local notification. A platform ignores the parts that it has no place for.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    /// Without one, the system chooses it when the notification is scheduled.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(std::string subtitle) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> number) = 0;
    virtual std::optional<Engine::LocalDateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<Engine::LocalDateTime> value) = 0;

    /// True once this very object has been handed to the system.
    virtual bool Scheduled() const = 0;

    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string name) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string name) = 0;
};

} // namespace Varnholt::Notification
