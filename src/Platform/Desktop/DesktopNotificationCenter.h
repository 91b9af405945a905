#pragma once

#include "Engine/Task.h"
#include "Platform/Desktop/Outside.h"
#include "Platform/NotificationCenter.h"

#include <set>

namespace Platform::Desktop {

/// Keeps the schedule in "reminders.json" and shows what falls due while the game runs. What fell due between two
/// runs is dropped: it was meant to bring the player back, and the player is back.
class DesktopNotificationCenter : public NotificationCenter {
public:
    explicit DesktopNotificationCenter(Outside& outside);

    /// The desktop knows no channels.
    void RegisterChannel(const NotificationChannel&) override {}

    int Send(const Notification& notification, const std::string& channelId) override;
    void SendWithId(const Notification& notification, const std::string& channelId, int id) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

private:
    void Load();
    void Save() const;
    Engine::Task<> Watch();
    std::vector<SentNotification> TakeDue();

    Outside& _outside;
    std::string _file;
    std::vector<SentNotification> _scheduled;
    std::set<int> _displayed;
    int _lastId = 0;
    Engine::TaskScope _watch;
};

} // namespace Platform::Desktop
