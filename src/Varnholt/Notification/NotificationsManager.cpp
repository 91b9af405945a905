/*
 * Keeps the list of pending notifications in step with the system and with a saved file. Init sets
 * up the platform, the serializer and the subscriptions, and then loads the file. Scheduling adds
 * to the list, while cancelling or a delivery in the foreground takes an entry out. Losing the
 * focus writes the file, and gaining it replaces the list with what the file still holds for the
 * future. Dispose ends the subscriptions, and Init cannot be called again after it.
 */
#include "Varnholt/Notification/NotificationsManager.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Varnholt/Notification/AndroidNotificationsPlatform.h"
#include "Varnholt/Notification/DefaultSerializer.h"

#include <algorithm>

using namespace Engine;

namespace Varnholt::Notification {

void NotificationsManager::Init(Event<bool>& focusChanged) {
    if (std::exchange(_initialized, true)) {
        throw std::logic_error("NotificationsManager already initialized.");
    }

    const GameNotificationChannel channel{.Id = "notificationChannel", .Name = "game", .Description = "notification"};
    auto platform = std::make_unique<AndroidNotificationsPlatform>();
    // Must be set before OnForegrounding, which creates the restored notifications in this
    // channel.
    platform->DefaultChannelId = channel.Id;
    platform->RegisterChannel(channel);
    Platform = std::move(platform);

    _focusChanged = &focusChanged;
    _focusChanged->Add(this, &NotificationsManager::OnApplicationFocus);
    Platform->NotificationReceived.Add(this, &NotificationsManager::OnNotificationReceived);
    // A serializer that was set beforehand is kept.
    if (!Serializer) {
        Serializer =
            std::make_unique<DefaultSerializer>(Files::Combine(Application::PersistentDataPath(), kDefaultFilename));
    }
    // The manager starts out in the foreground, so the first load happens here without waiting for
    // a focus event. It needs both the platform and the serializer.
    OnForegrounding();
}

void NotificationsManager::Dispose() {
    _inForeground = false;
    // No subscription exists before Init or after an earlier Dispose, so there is nothing to undo.
    if (!_focusChanged) {
        return;
    }
    std::exchange(_focusChanged, nullptr)->Remove(this, &NotificationsManager::OnApplicationFocus);
    Platform->NotificationReceived.Remove(this, &NotificationsManager::OnNotificationReceived);
    // The platform interface has no Dispose of its own, so the cast finds out whether this one
    // needs it.
    if (auto* disposable = dynamic_cast<IDisposable*>(Platform.get())) {
        disposable->Dispose();
    }
}

std::shared_ptr<IGameNotification> NotificationsManager::CreateNotification() {
    return InitializedPlatform().CreateNotification();
}

std::optional<PendingNotification>
NotificationsManager::ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) {
    IGameNotificationsPlatform& platform = InitializedPlatform();
    if (!notification) {
        return std::nullopt;
    }
    // Sent first, so a send that throws adds nothing to the list. By the time the entry is added,
    // the shared object also has its id.
    platform.ScheduleNotification(notification);
    return PendingNotifications.emplace_back(PendingNotification{.Notification = notification});
}

void NotificationsManager::CancelNotification(int id) {
    InitializedPlatform().CancelNotification(id);
    // An id that is not in the list changes nothing here, though the system has still been asked
    // to cancel it.
    TakePending(id);
}

void NotificationsManager::CancelAllNotifications() {
    InitializedPlatform().CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void NotificationsManager::DismissNotification(int id) {
    InitializedPlatform().DismissNotification(id);
}

void NotificationsManager::DismissAllNotifications() {
    InitializedPlatform().DismissAllDisplayedNotifications();
}

IGameNotificationsPlatform& NotificationsManager::InitializedPlatform() const {
    if (!_initialized) {
        throw std::logic_error("Must call Initialize() first.");
    }
    return *Platform;
}

void NotificationsManager::OnApplicationFocus(bool hasFocus) {
    _inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
        return;
    }
    Platform->OnBackground();
    std::vector<PendingNotification> scheduled = PendingNotifications;
    std::erase_if(scheduled, [](const PendingNotification& pending) { return !pending.Notification->Scheduled(); });
    Serializer->Serialize(scheduled);
}

void NotificationsManager::OnForegrounding() {
    // The list is rebuilt from the file, so entries left in it would appear twice.
    PendingNotifications.clear();
    Platform->OnForeground();
    const LocalDateTime now = Clock::ToLocal(Clock::Now());
    for (const auto& notification : Serializer->Deserialize(*Platform)) {
        // A time equal to now counts as past: at 12:00 an entry for 12:00 is dropped and one for
        // 12:01 is kept. A missing time compares as earlier than any other and is dropped too.
        if (notification->DeliveryTime() > now) {
            PendingNotifications.push_back({.Notification = notification});
        }
    }
}

void NotificationsManager::OnNotificationReceived(const IGameNotification& delivered) {
    if (!_inForeground) {
        return;
    }
    if (const auto pending = TakePending(delivered.Id())) {
        // The entry has already left the list, so a listener may schedule again from here.
        LocalNotificationDelivered(*pending);
    }
}

// Removes and returns the first entry with this id, or gives nothing if there is none. An empty id
// matches an entry that has no id.
std::optional<PendingNotification> NotificationsManager::TakePending(std::optional<int> id) {
    const auto found = std::ranges::find(PendingNotifications, id,
                                         [](const PendingNotification& pending) { return pending.Notification->Id(); });
    if (found == PendingNotifications.end()) {
        return std::nullopt;
    }
    // Copied first, because erasing invalidates the iterator.
    PendingNotification taken = *found;
    PendingNotifications.erase(found);
    return taken;
}

} // namespace Varnholt::Notification
