#include "Engine/Widgets/Text.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Play/LobbyTest.h"

using namespace Engine;
using namespace std::chrono;

namespace {

using Strings = std::vector<std::string>;

/// On a device three hours ahead of UTC, where the daily patterns began on the first of October, unless a test moves
/// it into another zone.
class DailyPageTest : public LobbyTest {
public:
    DailyPageTest() { MoveDevice("<+03>-3"); }
    ~DailyPageTest() override {
        if (_zone) {
            setenv("TZ", _zone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static void MoveDevice(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    /// The backend's clock, and so the day that the game starts on.
    void SetBackendTime(sys_seconds time) { Server.MoveClock(time - sys_seconds(seconds(Server.Now()))); }

    std::vector<std::string> Texts(const std::string& path) const {
        std::vector<std::string> texts;
        for (const Object& label : Cells(path)) {
            texts.push_back(Text(label).GetText());
        }
        return texts;
    }

    /// The shown days from the top, each as "day=pattern", with a star when it is marked as today.
    std::string ShownDays() const {
        const auto cells = Cells("days/day");
        const Strings numbers = Texts("days/number");
        std::string days;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            days += (i == 0 ? "" : " ") + numbers.at(i) + "=" + std::to_string(IdOf(cells[i])) +
                    (cells[i].Get("today").As<bool>() ? "*" : "");
        }
        return days;
    }

private:
    std::optional<std::string> _zone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

} // namespace

TEST_F(DailyPageTest, ShowsTheBackendsDayFirstAndStartsItsPattern) {
    SetBackendTime(sys_days(2025y / April / 1) + 9h);
    LaunchIntoLobby({.Language = "ru"});
    EXPECT_TRUE(FindText("1")) << "The tab shows the day";

    Tap("dailyTab");
    EXPECT_EQ(Texts("days/month"), (Strings{"Апрель 2025", "Март 2025"}));
    EXPECT_EQ(Texts("days/number").at(1), "31");
    EXPECT_EQ(Texts("days/weekday").at(0), "Вторник");
    const auto days = Cells("days/day");
    EXPECT_TRUE(days.at(0).Get("today").As<bool>());
    EXPECT_FALSE(days.at(1).Get("today").As<bool>());

    // The picture lies in a control of its own, which must not swallow the tap.
    ASSERT_TRUE(Appears("days/preview"));
    TapAt(CenterOf(Cells("days/preview").at(0)));
    WaitForState(StateType::GameState);
    EXPECT_EQ(Record<Game::Windows::GameWindow::Data::GameData>().TargetMeta->PatternId, 5182);
}

TEST_F(DailyPageTest, CountsTheDaysFromTheStartsLocalDateInEveryZone) {
    const struct {
        const char* Zone;
        sys_seconds BackendTime;
        Strings Months;
        std::string FirstDays;
    } cases[] = {
        // Just past midnight in UTC, long before the start's hour of the day.
        {"UTC0", sys_days(2024y / October / 1) + 30s, {"October 2024", "September 2024"}, "1=5001* 30=5000"},
        {"<-08>8", sys_days(2024y / October / 2) + 12h, {"October 2024", "September 2024"}, "2=5002* 1=5001 30=5000"},
        // The 359th day begins the patterns again.
        {"<+03>-3", sys_days(2025y / September / 24) + 23h, {"September 2025"}, "24=5000* 23=5357 22=5356"},
        // The third year.
        {"UTC0", sys_days(2026y / October / 2) + 20h, {"October 2026"}, "2=5016* 1=5015"},
    };
    for (const auto& [zone, backendTime, months, firstDays] : cases) {
        SCOPED_TRACE(std::string(zone) + ", Unix time " + std::to_string(backendTime.time_since_epoch().count()));
        MoveDevice(zone);
        SetBackendTime(backendTime);
        LaunchIntoLobby();
        Tap("dailyTab");
        ASSERT_TRUE(Appears("days/preview"));

        Strings shownMonths = Texts("days/month");
        shownMonths.resize(months.size());
        EXPECT_EQ(shownMonths, months);
        EXPECT_TRUE(ShownDays().starts_with(firstDays)) << ShownDays();
    }
}

TEST_F(DailyPageTest, ListsAndMarksTheNewDayWhenShownAfterTheBackendsMidnight) {
    // In the device's zone the second of April has begun, but the backend's date is still the first.
    SetBackendTime(sys_days(2025y / April / 1) + 23h + 59min);
    LaunchIntoLobby();
    Tap("dailyTab");
    ASSERT_TRUE(Appears("days/preview"));
    EXPECT_TRUE(ShownDays().starts_with("1=5182* 31=5181")) << ShownDays();

    Tap("catalogTab");
    Stall(120);
    Tap("dailyTab");
    EXPECT_TRUE(ShownDays().starts_with("2=5183* 1=5182 31=5181")) << ShownDays();
    EXPECT_EQ(Text(Find("dailyTab").Get("iconLabel").As<Object>()).GetText(), "2");
}
