#pragma once

#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/Notification/IPendingNotificationsSerializer.h"

namespace Varnholt::Notification {

/// Flags. Only NoQueue is served: a notification goes to the system at once.
enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};

/// Schedules local notifications. The list of those still to come is saved when the game loses the focus, and read
/// back when it gains it. Every operation on notifications throws std::logic_error before Init.
class NotificationsManager : public DIContainer::ITickable, public DIContainer::IDisposable, public Engine::Trackable {
public:
    static constexpr const char* kDefaultFilename = "notifications.bin";

    Engine::Event<const PendingNotification&> LocalNotificationDelivered;
    /// Belongs to the queueing modes.
    Engine::Event<const PendingNotification&> LocalNotificationExpired;

    std::unique_ptr<IGameNotificationsPlatform> Platform;
    std::vector<PendingNotification> PendingNotifications;
    /// May be set before Init.
    std::unique_ptr<IPendingNotificationsSerializer> Serializer;

    /// Takes the scene root's EventOnApplicationFocus, which must still be there at Dispose. A second call throws.
    void Init(Engine::Event<bool>& focusChanged);

    OperatingMode Mode() const { return OperatingMode::NoQueue; }

    std::shared_ptr<IGameNotification> CreateNotification();
    /// Gives nothing for a null notification.
    std::optional<PendingNotification> ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);

    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();

    /// Only a queue would need it.
    void Tick() override {}
    void Dispose() override;

private:
    IGameNotificationsPlatform& InitializedPlatform() const;
    void OnApplicationFocus(bool hasFocus);
    void OnForegrounding();
    void OnNotificationReceived(const IGameNotification& delivered);
    std::optional<PendingNotification> TakePending(std::optional<int> id);

    Engine::Event<bool>* _focusChanged = nullptr;
    bool _initialized = false;
    bool _inForeground = true;
};

} // namespace Varnholt::Notification
