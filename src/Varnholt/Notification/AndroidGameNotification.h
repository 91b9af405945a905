/*
 * Presents a Platform::Notification through the IGameNotification interface. Texts, icons, badge
 * and time go straight into Record, while the id, the channel and the scheduled flag are kept
 * beside it. AndroidNotificationsPlatform reads these parts when it sends a notification, and
 * fills in a fresh object when one is delivered.
 */
#pragma once

#include "Platform/NotificationCenter.h"
#include "Varnholt/Notification/IGameNotification.h"

namespace Varnholt::Notification {

/// A face on the system's own notification record.
class AndroidGameNotification : public IGameNotification {
public:
    Platform::Notification Record;
    std::string DeliveredChannel;

    std::optional<int> Id() const override { return _id; }
    void SetId(std::optional<int> id) override { _id = id; }
    std::string Title() const override { return Record.Title; }
    void SetTitle(std::string title) override { Record.Title = std::move(title); }
    std::string Body() const override { return Record.Text; }
    void SetBody(std::string body) override { Record.Text = std::move(body); }
    // A subtitle is dropped on setting and reads back empty, so nothing of it reaches a saved file
    // either.
    std::string Subtitle() const override { return {}; }
    void SetSubtitle(std::string) override {}
    // The group doubles as the channel, so setting it changes where the notification is sent.
    std::string Group() const override { return DeliveredChannel; }
    void SetGroup(std::string group) override { DeliveredChannel = std::move(group); }

    // The record marks a missing badge with kNoNumber, so setting exactly that number also reads
    // back as no badge.
    std::optional<int> BadgeNumber() const override {
        return Record.Number == Platform::Notification::kNoNumber ? std::nullopt : std::optional(Record.Number);
    }

    void SetBadgeNumber(std::optional<int> number) override {
        Record.Number = number.value_or(Platform::Notification::kNoNumber);
    }

    std::optional<Engine::LocalDateTime> DeliveryTime() const override { return Record.FireTime; }

    /// The record cannot be without a time.
    void SetDeliveryTime(std::optional<Engine::LocalDateTime> value) override {
        if (!value) {
            throw std::invalid_argument("value");
        }
        Record.FireTime = *value;
    }

    bool Scheduled() const override { return _scheduled; }
    // Called by the platform after the send has returned, and nothing here clears the flag again.
    void OnScheduled() { _scheduled = true; }

    std::string SmallIcon() const override { return Record.SmallIcon; }
    void SetSmallIcon(std::string name) override { Record.SmallIcon = std::move(name); }
    std::string LargeIcon() const override { return Record.LargeIcon; }
    void SetLargeIcon(std::string name) override { Record.LargeIcon = std::move(name); }

private:
    std::optional<int> _id;
    bool _scheduled = false;
};

} // namespace Varnholt::Notification
