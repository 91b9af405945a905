/*
 * Feeds arbitrary bytes to the notification serializer as a saved file, and requires that whatever
 * it loads can be stored and loaded again with the same bytes. Store and Load both work on the one
 * file kFile, so each Store replaces what was there. Load catches nothing, so a damaged file must
 * not make the serializer throw.
 */
#include "Engine/Files.h"
#include "Fuzz/Fuzzer.h"
#include "Varnholt/Notification/AndroidGameNotification.h"
#include "Varnholt/Notification/DefaultSerializer.h"
#include "Varnholt/Notification/IGameNotificationsPlatform.h"

#include <fstream>

using namespace Varnholt::Notification;

namespace {

/// The serializer asks a platform for nothing but blank notifications.
struct BlankPlatform : IGameNotificationsPlatform {
    std::shared_ptr<IGameNotification> CreateNotification() override {
        return std::make_shared<AndroidGameNotification>();
    }
    void ScheduleNotification(const std::shared_ptr<IGameNotification>&) override {}
    void CancelNotification(int) override {}
    void DismissNotification(int) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    void OnForeground() override {}
    void OnBackground() override {}
};

const std::string kFile = Fuzz::TemporaryFile("notifications.bin");

// Returns the raw bytes of the file, which lets two stores be compared without comparing
// notifications field by field.
std::string Store(const std::vector<std::shared_ptr<IGameNotification>>& notifications) {
    std::vector<PendingNotification> pending;
    for (const auto& notification : notifications) {
        pending.push_back({.Notification = notification});
    }
    DefaultSerializer(kFile).Serialize(pending);
    return Engine::Files::Read(kFile);
}

std::vector<std::shared_ptr<IGameNotification>> Load() {
    BlankPlatform platform;
    return DefaultSerializer(kFile).Deserialize(platform);
}

} // namespace

std::vector<std::string> Fuzz::Seeds() {
    const auto blank = std::make_shared<AndroidGameNotification>();
    const auto full = std::make_shared<AndroidGameNotification>();
    full->SetId(7);
    full->SetTitle("Stitchery");
    full->SetBody(std::string(130, 'x'));
    full->SetGroup("channel");
    full->SetBadgeNumber(2);
    return {Store({}), Store({blank}), Store({full, blank})};
}

void Fuzz::Run(const std::string& input) {
    // The temporary stream is closed at the end of this statement, so the input is completely
    // written before Load opens the file.
    std::ofstream(kFile, std::ios::binary) << input;
    // An empty result ends the run, whether the file was unreadable or held no notifications.
    if (const auto notifications = Load(); !notifications.empty()) {
        const std::string stored = Store(notifications);
        // Load reads what Store has just written, no longer the input.
        Require(Store(Load()) == stored);
    }
}
