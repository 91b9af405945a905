/*
 * Follows events from the manager to the desktop log, where each client writes its own line. The
 * manager sends nothing until its start-up check has passed, and nothing at all if it fails. Lines
 * are written by a background queue, so ReadLog drains that before it reads.
 */
#include "Engine/Jobs.h"
#include "Platform/Desktop/DesktopAnalytics.h"
#include "Platform/DevicesTest.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"

using namespace Engine;
using namespace testing;

namespace {

class Analytics : public DevicesTest {
protected:
    std::string ReadLog() const {
        Jobs::Drain(Jobs::Queue::Files);
        return Files::Read(PathOf("analytics.log"));
    }

    Game::Managers::AnalyticsManager Manager;
};

TEST_F(Analytics, EventsReachBothClientsOnceTheCheckHasPassed) {
    Manager.Initialize();
    // This event is dropped and not kept for later: the log below holds no trace of it.
    Manager.SetEvent("too_early");
    Step(2);
    Manager.SetEvent("on_shop_click");

    EXPECT_THAT(ReadLog(),
                MatchesRegex("[^ ]+Z analytics on_shop_click\n[^ ]+Z attribution on_shop_click on_shop_click=1\n"));
    EXPECT_EQ(CountLogged("<color=yellow> === Analytics Event on_shop_click will be send === </color>"), 1);
}

TEST_F(Analytics, AFailedCheckIsLoggedOnceAndSilencesTheRun) {
    AllowError("LogNotWritable");
    // A directory in the place of the log file makes writing to it fail.
    Files::CreateDirectory(PathOf("analytics.log"));
    Manager.Initialize();
    Step(2);
    Manager.SetEvent("on_shop_click");
    Step(2);

    EXPECT_EQ(CountLogged("LogNotWritable"), 1);
    EXPECT_EQ(CountLogged("on_shop_click"), 0);
}

TEST_F(Analytics, TheFileKeepsTheNewestWholeLinesWithinItsCap) {
    Manager.InitializeAnalyticsService();
    // 600 lines of over 1000 characters come to more than 600,000 bytes, which forces the file to
    // be trimmed.
    for (int i = 0; i < 600; ++i) {
        Platform::AnalyticsClient::Current().LogEvent(std::string(1000, 'x') + std::to_string(i));
    }

    const std::string log = ReadLog();
    EXPECT_LE(log.size(), Platform::Desktop::DesktopAnalytics::kMaxFileBytes);
    // Starting with a full timestamp shows that the cut fell between two lines; the lines from 500
    // on must still be there.
    EXPECT_THAT(log.substr(0, 40), MatchesRegex("[-0-9]{10}T[^ ]+ analytics x+"));
    EXPECT_TRUE(log.find("x500\n") != std::string::npos);
    EXPECT_TRUE(log.ends_with("x599\n"));
}

} // namespace
