/*
 * Keeps scheduled reminders in memory, mirrors them to a JSON file after each change, and shows
 * them while the game runs. The constructor loads the file and removes what is already due, then
 * starts Watch, which takes out due reminders about once a second, shows them and raises the
 * delivery event. Scheduled and displayed reminders are tracked apart, so cancelling one kind
 * leaves the other alone.
 */
#include "Platform/Desktop/DesktopNotificationCenter.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Log.h"
#include "Engine/Wait.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace Platform::Desktop {

DesktopNotificationCenter::DesktopNotificationCenter(Outside& outside)
    : _outside(outside), _file(Files::Combine(Application::PersistentDataPath(), "reminders.json")) {
    Load();
    // The result is dropped: reminders that came due while the game was not running are removed
    // and not shown.
    TakeDue();
    _watch.Run(Watch());
}

int DesktopNotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    do {
        // Reminders loaded from an earlier run keep their ids, so taken numbers are skipped. With
        // 1 and 2 scheduled and the counter at 0, the new id is 3.
        ++_lastId;
    } while (std::ranges::count(_scheduled, _lastId, &SentNotification::Id) > 0);
    SendWithId(notification, channelId, _lastId);
    return _lastId;
}

void DesktopNotificationCenter::SendWithId(const Notification& notification, const std::string& channelId, int id) {
    // A reminder already scheduled under this id is replaced, so an id occurs at most once in the
    // list.
    std::erase_if(_scheduled, [id](const SentNotification& sent) { return sent.Id == id; });
    _scheduled.push_back({id, channelId, notification});
    Save();
}

void DesktopNotificationCenter::CancelScheduled(int id) {
    std::erase_if(_scheduled, [id](const SentNotification& sent) { return sent.Id == id; });
    Save();
}

void DesktopNotificationCenter::CancelDisplayed(int id) {
    if (_displayed.erase(id) > 0) {
        _outside.CloseNotification(id);
    }
}

void DesktopNotificationCenter::CancelAllScheduled() {
    _scheduled.clear();
    Save();
}

void DesktopNotificationCenter::CancelAllDisplayed() {
    // The set is emptied before the first call outside, so the loop walks a copy of its own.
    for (const int id : std::exchange(_displayed, {})) {
        _outside.CloseNotification(id);
    }
}

Task<> DesktopNotificationCenter::Watch() {
    for (;;) {
        co_await Delay(1);
        // The due reminders are already out of the schedule and in a separate list, so a listener
        // may schedule or cancel without disturbing this loop.
        for (const SentNotification& sent : TakeDue()) {
            _displayed.insert(sent.Id);
            _outside.ShowNotification(sent.Id, sent.Content.Title, sent.Content.Text);
            // An exception from a listener is caught here; otherwise it would end the endless
            // loop, and no later reminder would appear.
            Log::Catching([&] { EventDelivered(sent); });
        }
    }
}

std::vector<SentNotification> DesktopNotificationCenter::TakeDue() {
    const LocalDateTime now = Clock::ToLocal(Clock::Now());
    // Both sides are local time, so a reminder for 09:00 is due when the local clock reads 09:00,
    // that moment included.
    const auto isDue = [now](const SentNotification& sent) { return sent.Content.FireTime <= now; };
    std::vector<SentNotification> due;
    std::ranges::copy_if(_scheduled, std::back_inserter(due), isDue);
    // The file is written only if something was removed, not on every tick.
    if (std::erase_if(_scheduled, isDue) > 0) {
        Save();
    }
    return due;
}

void DesktopNotificationCenter::Load() {
    if (!Files::Exists(_file)) {
        return;
    }
    try {
        for (const auto& entry : nlohmann::json::parse(Files::Read(_file))) {
            const LocalDateTime fireTime{TimeSpan(entry.at("LocalTimeMs").get<std::int64_t>())};
            _scheduled.push_back({entry.at("Id"),
                                  entry.at("Channel"),
                                  {entry.at("Title"), entry.at("Text"), entry.at("Number"), fireTime}});
        }
    } catch (const std::exception& error) {
        Log::Warning("Ignored the damaged file " + _file + ": " + error.what());
        // Entries read before the damaged one are dropped too, so the schedule is either complete
        // or empty.
        _scheduled.clear();
    }
}

void DesktopNotificationCenter::Save() const {
    auto entries = nlohmann::json::array();
    for (const auto& [id, channel, content] : _scheduled) {
        entries.push_back({{"Id", id},
                           {"Channel", channel},
                           {"Title", content.Title},
                           {"Text", content.Text},
                           {"Number", content.Number},
                           {"LocalTimeMs", content.FireTime.time_since_epoch().count()}});
    }
    // The text is made before the job is queued, so the job writes a snapshot and does not touch
    // the list while it may be changing.
    Jobs::Enqueue(Jobs::Queue::Files,
                  [file = _file, text = entries.dump()] { Log::Catching([&] { Files::Write(file, text); }); });
}

} // namespace Platform::Desktop
