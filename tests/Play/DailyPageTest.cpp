#include "Engine/Widgets/Text.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Play/LobbyTest.h"

using namespace Engine;
using namespace std::chrono;

namespace {

/// On a device three hours ahead of UTC, where the daily patterns began on the first of October.
class DailyPageTest : public LobbyTest {
public:
    DailyPageTest() { setenv("TZ", "<+03>-3", 1); }
    ~DailyPageTest() override {
        if (_zone) {
            setenv("TZ", _zone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

    std::vector<std::string> Texts(const std::string& path) const {
        std::vector<std::string> texts;
        for (const Object& label : Cells(path)) {
            texts.push_back(Text(label).GetText());
        }
        return texts;
    }

private:
    std::optional<std::string> _zone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

} // namespace

TEST_F(DailyPageTest, ShowsTheBackendsDayFirstAndStartsItsPattern) {
    using Strings = std::vector<std::string>;
    Server.MoveClock(floor<seconds>(sys_days(2025y / April / 1) + 9h - Clock::Now()));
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
