/*
 * Checks the lobby's page of saved works: which patterns it lists, in what order, and how it
 * follows deletions. The fixture stores works a minute apart and reads the page back as the
 * pattern ids of its cells. The tests then switch tabs and clear works by tapping, except where
 * one removes a work directly to catch the page in the middle of a rebuild.
 */
#include "Play/LobbyTest.h"
#include "Support/StoredProgress.h"

using namespace Engine;
using PixelArtCore::Common::PatternFolder::Of;

namespace {

using Ids = std::vector<int>;

class WorksPageTest : public LobbyTest {
public:
    /// Each pair is a pattern and its percentage, and is saved later than the one before.
    void LaunchWithWorks(const std::vector<std::pair<int, int>>& works) {
        LaunchIntoLobby();
        for (const auto& [id, percents] : works) {
            // Works are listed by the time of saving, so equal times would leave their order open.
            Clock::Set(Clock::Now() + std::chrono::minutes(1));
            Support::StoreProgress(*this, id, percents);
        }
    }

    Ids Listed() {
        Step(10);
        Ids ids;
        std::ranges::transform(Cells("works/pattern"), std::back_inserter(ids), IdOf);
        return ids;
    }

    void Clear(int place) { Tap(PartOf(Cells("works/pattern").at(place), "clear")); }
};

} // namespace

TEST_F(WorksPageTest, ListsTheLastSavedFirstAndOpensOnThoseInProgress) {
    LaunchWithWorks({{103, 0}, {105, 100}, {102, 99}, {106, 100}, {104, 50}});
    Tap("myWorkTab");
    // 103 counts as in progress even at 0 percent, and 102 still does at 99.
    EXPECT_EQ(Listed(), (Ids{104, 102, 103}));
    EXPECT_FALSE(Find("scanning"));
    EXPECT_FALSE(Find("worksPage/empty"));

    Tap("worksPage/completed");
    EXPECT_EQ(Listed(), (Ids{106, 105}));

    Tap("catalogTab");
    Tap("myWorkTab");
    EXPECT_EQ(Listed(), (Ids{104, 102, 103}));
}

TEST_F(WorksPageTest, DeletingAWorkKeepsItsListSelectedAndResetsItsCells) {
    constexpr int kYesterday = 5162;
    LaunchWithWorks({{kYesterday, 100}, {5161, 100}, {kFirstPattern, 100}, {kSecondPattern, 30}});
    LaunchIntoLobby();
    Tap("dailyTab");
    ASSERT_TRUE(Appears("days/complete"));
    Tap("myWorkTab");
    Tap("worksPage/completed");
    ASSERT_EQ(Listed(), (Ids{kFirstPattern, 5161, kYesterday}));

    Clear(0);
    EXPECT_EQ(Listed(), (Ids{5161, kYesterday}));
    // The place refers to the list as it now stands, so 1 is kYesterday.
    Clear(1);
    EXPECT_EQ(Listed(), Ids{5161});
    Clear(0);
    EXPECT_TRUE(Appears("worksPage/empty"));

    Tap("dailyTab");
    Step(10);
    EXPECT_FALSE(Find("days/complete"));
    EXPECT_FALSE(Find("days/progress"));
    Tap("catalogTab");
    EXPECT_TRUE(PartOf(CellOf(kFirstPattern), "preview"));
    EXPECT_FALSE(PartOf(CellOf(kFirstPattern), "progress"));

    // The page hears of a deletion in the catalogue too.
    Tap(PartOf(CellOf(kSecondPattern), "clear"));
    Tap("myWorkTab");
    EXPECT_EQ(Listed(), Ids{});
}

TEST_F(WorksPageTest, StrayFoldersAreSkippedAndDamagedWorksComeLastToBeCleared) {
    AllowError("Pattern 102");
    AllowError("Pattern 103");
    LaunchWithWorks({{104, 10}, {102, 20}, {103, 100}});
    Files::Write(Of(102) + "/Progress.json", "{\"Pixels\": [");
    Files::Delete(Of(103) + "/Data.json");
    // One name is no number, one would pass for 104 if its leading zero were ignored, and one is
    // too large for a 32-bit int.
    for (const char* name : {"backup", "0104", "99999999999"}) {
        const std::string folder = DataFolder() + "/Patterns/" + name;
        Files::CreateDirectory(folder);
        Files::Write(folder + "/Progress.json", "{}");
    }
    LaunchIntoLobby();

    Tap("myWorkTab");
    // 104 is the oldest work yet leads, because damaged ones follow it; 103 is on this list
    // although it was stored at 100 percent.
    EXPECT_EQ(Listed(), (Ids{104, 102, 103}));
    EXPECT_EQ(CountLogged("is damaged"), 2);

    Clear(1);
    EXPECT_EQ(Listed(), (Ids{104, 103}));
    EXPECT_TRUE(IsReachable(Find("catalogTab")));
}

TEST_F(WorksPageTest, InputComesBackWhenTheLobbyClosesDuringARebuild) {
    LaunchWithWorks({{103, 20}, {102, 20}});
    Tap("myWorkTab");
    ASSERT_EQ(Listed(), (Ids{102, 103}));

    // No step may come between this and closing the windows, or the rebuild could finish first and
    // the test would no longer cover an interrupted one.
    Locator().ProgressComponent->RemoveItem(102);
    EXPECT_FALSE(IsReachable(Find("catalogTab")));
    Windows().CloseAllWindows();
    Step();
    Windows().OpenWindow(Game::Windows::WindowId::LobbyNewWindow);
    Tap("myWorkTab");
    EXPECT_EQ(Listed(), Ids{103});
}
