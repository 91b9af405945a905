/*
 * Schedules notifications on a clock set by hand and follows them through the saved file, the
 * desktop's reminders and the delivery event. The Focus event plays the part of the window: losing
 * the focus writes the pending entries to notifications.bin, and regaining it reads them back. The
 * manager has to be initialised with that event before it creates or schedules anything. Days are
 * counted from kToday, so a test moves time on by naming a later day.
 */
#include "Platform/DevicesTest.h"
#include "Platform/NotificationCenter.h"
#include "Varnholt/Notification/NotificationsManager.h"

using namespace Engine;
using namespace Varnholt::Notification;
using namespace std::chrono;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Notifications : public DevicesTest {
protected:
    static constexpr local_days kToday{2025y / 1 / 1};

    // The clock comes first, so that the devices already start on the chosen day. The manager is
    // made after the devices and disposed before them, so they exist for as long as it does. Day
    // survives a Quit, which lets a test pick the day of its next run.
    void BeforeFirstScene() override {
        SetDay(Day);
        DevicesTest::BeforeFirstScene();
        Manager.emplace();
    }

    void AfterLastScene() override {
        Manager->Dispose();
        Manager.reset();
        DevicesTest::AfterLastScene();
    }

    void SetDay(int day) {
        Day = day;
        Clock::Set(Clock::FromLocal(kToday + days(day)));
    }

    // Needs an initialised manager. Without an id of its own the notification gets one on being
    // scheduled, and the result is that id; passing the id of a pending notification replaces it.
    int Schedule(const std::string& title, int day, const std::string& body = "b", std::optional<int> id = {}) {
        const auto notification = Manager->CreateNotification();
        notification->SetId(id);
        notification->SetTitle(title);
        notification->SetBody(body);
        notification->SetDeliveryTime(kToday + days(day));
        return Manager->ScheduleNotification(notification)->Notification->Id().value();
    }

    std::vector<std::string> PendingTitles() const {
        std::vector<std::string> titles;
        for (const PendingNotification& pending : Manager->PendingNotifications) {
            titles.push_back(pending.Notification->Title());
        }
        return titles;
    }

    Event<bool> Focus;
    std::optional<NotificationsManager> Manager;
    int Day = 0;
};

TEST_F(Notifications, LosingTheFocusWritesTheExactBytes) {
    Manager->Init(Focus);
    // Long enough for a length of two bytes: 200 is written seven bits at a time, low bits first,
    // as 0xC8 and 0x01.
    const std::string longBody(200, 'x');
    // The two letters take four bytes in UTF-8, and the length before the title counts bytes. The
    // id has two different bytes, so the file shows that the low one comes first.
    Schedule("Ёж", 3, longBody, 0x0102);
    Focus(false);

    // 4 January 2025 is 739,254 days after 1 January of the year 1.
    const std::int64_t ticks = 739'254LL * 86'400 * 10'000'000;
    EXPECT_EQ(Files::Read(PathOf("notifications.bin")), "\0\1\0\0\0"s + "\1\2\1\0\0"s + "\4Ёж" + "\xc8\1" + longBody +
                                                            "\0"s + "\x13notificationChannel" + "\1\0\0\0\0"s +
                                                            std::string(reinterpret_cast<const char*>(&ticks), 8));

    Focus(true);
    const IGameNotification& restored = *Manager->PendingNotifications.at(0).Notification;
    EXPECT_EQ(restored.Id(), 0x0102);
    EXPECT_EQ(restored.Body(), longBody);
    EXPECT_EQ(restored.DeliveryTime(), kToday + days(3));
}

TEST_F(Notifications, OnlyFutureEntriesAreRestoredAndTheyAreNotSavedAgain) {
    Manager->Init(Focus);
    Schedule("first", 3);
    Schedule("second", 5);
    Focus(false);
    // Day 4 lies between the two deliveries, so the entry for day 3 has lapsed and the one for day
    // 5 is still ahead.
    SetDay(4);
    Focus(true);
    EXPECT_THAT(PendingTitles(), ElementsAre("second"));

    Focus(false);
    // The restored entry is still pending in the manager's list before this, yet the file now
    // counts no entries.
    EXPECT_EQ(Files::Read(PathOf("notifications.bin")), "\0\0\0\0\0"s);
}

TEST_F(Notifications, DamagedFilesReadAsEmpty) {
    Manager->Init(Focus);
    Schedule("first", 3);
    Schedule("second", 5);
    Focus(false);
    // Two entries, so that damage to the last one shows what becomes of the intact one before it:
    // neither may be restored.
    const std::string whole = Files::Read(PathOf("notifications.bin"));
    const std::string earliestTime = whole.substr(0, whole.size() - 8) + "\0\0\0\0\0\0\0\x80"s;

    // In turn: nothing at all, a last delivery time with the smallest 64-bit value, a file one
    // byte short, a huge count with no entries behind it, and a length whose bytes all say that
    // more follow.
    for (const std::string& damaged : {""s, earliestTime, whole.substr(0, whole.size() - 1), "\0\xff\xff\xff\x7f"s,
                                       "\0\1\0\0\0\0"s + std::string(12, '\xff')}) {
        Files::Write(PathOf("notifications.bin"), damaged);
        Focus(true);
        EXPECT_THAT(PendingTitles(), IsEmpty());
    }

    Quit();
    // Written between two runs, so that the next launch meets the broken JSON. It has to log the
    // file once and still come up.
    Files::Write(PathOf("reminders.json"), "[{\"Id\": ");
    Launch();
    EXPECT_EQ(CountLogged("reminders.json"), 1);
}

// The first run leaves entries for days 3 and 5, and the second starts on day 4. What fell due
// between the runs is not shown late, and what was cancelled never appears. The rest is shown on
// its day, even after a change of scene.
TEST_F(Notifications, TheDesktopShowsWhatFallsDueWhileTheGameRunsAlsoInALaterRun) {
    Manager->Init(Focus);
    Schedule("missed", 3);
    const int kept = Schedule("kept", 5);
    Manager->CancelNotification(Schedule("cancelled", 5));
    Focus(false);
    Quit();

    // Set directly and not through SetDay, because Launch sets the clock from it before the
    // devices exist.
    Day = 4;
    Launch();
    Manager->Init(Focus);
    const int added = Schedule("added", 7);
    // The same id moves the entry from day 7 to day 6 and changes its title, so day 8 must bring
    // one notification and not two.
    Schedule("added and replaced", 6, "b", added);
    std::vector<std::string> delivered;
    Manager->LocalNotificationDelivered.Add(this,
                                            [&](auto& pending) { delivered.push_back(pending.Notification->Title()); });
    ReloadScene();
    Wait(2);
    EXPECT_THAT(Outside->Notifications, IsEmpty());

    SetDay(5);
    Wait(2);
    EXPECT_THAT(Outside->Notifications, ElementsAre(Pair(kept, "kept")));
    // Takes it out of the recorder's list, so the check on day 8 sees nothing but the newer one.
    Manager->DismissNotification(kept);

    Focus(false);
    SetDay(8);
    Wait(2);
    EXPECT_THAT(Outside->Notifications, ElementsAre(Pair(added, "added and replaced")));
    // The second one fell due without the focus: the desktop showed it, but the game's event
    // stayed silent.
    EXPECT_THAT(delivered, ElementsAre("kept"));
}

TEST_F(Notifications, TheGameHasOneChannelThatPopsUpAndShowsOnTheLockScreen) {
    // Takes the desktop's place by being constructed. It has to exist before Init, during which
    // the channel is registered, and the 7 from Send must become the notification's id.
    struct ChannelRecorder : Platform::NotificationCenter {
        void RegisterChannel(const Platform::NotificationChannel& channel) override { Channels.push_back(channel); }
        int Send(const Platform::Notification&, const std::string& channelId) override {
            SentOn.push_back(channelId);
            return 7;
        }
        void SendWithId(const Platform::Notification&, const std::string&, int) override {}
        void CancelScheduled(int) override {}
        void CancelDisplayed(int) override {}
        void CancelAllScheduled() override {}
        void CancelAllDisplayed() override {}

        std::vector<Platform::NotificationChannel> Channels;
        std::vector<std::string> SentOn;
    } center;

    Manager->Init(Focus);
    EXPECT_EQ(Schedule("reminder", 3), 7);
    // Done here while the local center still exists. AfterLastScene disposes again, so a second
    // call must be harmless.
    Manager->Dispose();

    ASSERT_EQ(center.Channels.size(), 1u);
    const Platform::NotificationChannel& channel = center.Channels[0];
    EXPECT_EQ(std::tie(channel.Id, channel.Name, channel.Description),
              std::tuple("notificationChannel"s, "game"s, "notification"s));
    EXPECT_EQ(channel.Importance, 4);
    EXPECT_EQ(channel.LockScreenVisibility, 1);
    EXPECT_FALSE(channel.CanBypassDoNotDisturb);
    EXPECT_TRUE(channel.CanShowBadge);
    EXPECT_FALSE(channel.EnableLights);
    EXPECT_TRUE(channel.EnableVibration);
    EXPECT_THAT(channel.VibrationPattern, IsEmpty());
    EXPECT_THAT(center.SentOn, ElementsAre("notificationChannel"));
}

TEST_F(Notifications, MisuseIsRefused) {
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { Manager->CreateNotification(); },
                ThrowsMessage<std::logic_error>("Must call Initialize() first."));
    Manager->Init(Focus);
    EXPECT_THAT([&] { Manager->Init(Focus); },
                ThrowsMessage<std::logic_error>("NotificationsManager already initialized."));
    // A null notification gives a null result, whereas the other misuses here throw.
    EXPECT_FALSE(Manager->ScheduleNotification(nullptr));
    EXPECT_THROW(Manager->CreateNotification()->SetDeliveryTime(std::nullopt), std::invalid_argument);
}

} // namespace
