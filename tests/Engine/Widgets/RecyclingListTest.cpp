/*
 * Tests a list that shows 800 rows with a small set of reused cells. SetUp builds the list from
 * markup and hands it Fill, which takes a cell by template name, connects a tap handler if the
 * cell is new and writes the row's index into it. The tests then move or resize the list and check
 * what Fill recorded, the number of new cells and the indices tapped. ExpectViewIsTiled judges the
 * layout from the cells found on screen.
 */
#include "Engine/Widgets/RecyclingList.h"

#include "Engine/Widgets/Button.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

/// 800 rows in a list that fills the screen. Every tenth is a heading of half the height.
class RecyclingListTest : public Support::EngineTest {
protected:
    void SetUp() override {
        Launch();
        _list = Instantiate(R"(RecyclingList {
            width: 1080; height: 1920; spacing: 20
            templates: ({ "Row": row, "Heading": heading })
            Component { id: row; Tappable { objectName: "cell"; width: 900; height: 200; property int index } }
            Component { id: heading; Tappable { objectName: "cell"; width: 900; height: 100; property int index } }
        })")
                    .GetComponent<RecyclingList>();
        // Centres the 900 wide cells in the 1080 wide list: (1080 - 900) / 2 = 90, which puts
        // their middle at x = 540.
        _list->SetCrossOffset(90);
        _list->Init(800, [this](RecyclingList& list, int index) { return Fill(list, index); });
        Step();
    }

    Object Fill(RecyclingList& list, int index) {
        const RecycledCell cell = list.TakeCell(index % 10 == 0 ? "Heading" : "Row");
        // A reused cell keeps its handler, so adding one on every fill would record a single tap
        // several times. The handler reads the index from the cell at the moment of the tap,
        // because by then the cell may show another row.
        if (cell.IsNew) {
            ++_made;
            Button(cell).OnClick().Add(this, [this, cell] { _tapped.push_back(cell.Get("index").As<int>()); });
        }
        cell.Set("index", index);
        return cell;
    }

    float Offset() const { return _list->GetScrollView().GetOffset(); }

    /// The active cells are consecutive, evenly spaced, and exactly those that cover the view.
    void ExpectViewIsTiled() {
        std::map<int, Object> cells;
        for (const Object& cell : FindAll("cell")) {
            ASSERT_TRUE(cells.emplace(cell.Get("index").As<int>(), cell).second);
        }
        ASSERT_FALSE(cells.empty());
        // Y grows upwards on the screen, so this gives the distance of a cell's upper edge from
        // the top of the view.
        const auto top = [&](const Object& cell) { return 1920 - CenterOf(cell).Y - cell.GetSize().Y / 2; };

        float next = top(cells.begin()->second);
        EXPECT_TRUE(next <= 1 || cells.begin()->first == 0) << next;
        // A row and its gap take 220. A first cell that starts higher than that is wholly out of
        // view and should have been recycled; the extra 1 allows for rounding.
        EXPECT_GT(next, -221);
        for (const auto& [index, cell] : cells) {
            EXPECT_NEAR(top(cell), next, 0.1) << index;
            EXPECT_LT(top(cell), 1920);
            EXPECT_EQ(_list->GetShownCell(index), cell);
            next += cell.GetSize().Y + 20;
        }
        EXPECT_TRUE(next >= 1919 || cells.rbegin()->first == _list->GetCount() - 1) << next;
    }

    Ref<RecyclingList> _list;
    int _made = 0;
    std::vector<int> _tapped;
};

TEST_F(RecyclingListTest, ScrollsToItsEndOnAScreenfulOfCells) {
    // Heading 0 takes 100 and the gap 20, and half of row 1 is 100, so its centre lies 220 below
    // the top.
    EXPECT_EQ(CenterOf(_list->GetShownCell(1)), (Vector2{540, 1920 - 220}));

    for (int turn = 0; turn < 160; ++turn) {
        Wheel({540, 900}, -5);
        ExpectViewIsTiled();
    }
    Wait(0.5);

    EXPECT_NEAR(CenterOf(_list->GetShownCell(799)).Y, 100, 0.1);
    // At most 11 cells show at once, ten rows and a heading: eight rows, the heading and ten gaps
    // between the outer two make 1900 of the 1920. The limit leaves room for two more.
    EXPECT_LE(_made, 13);
}

TEST_F(RecyclingListTest, ADragCoastsOnAndTapsNothingWhileATapReachesItsCell) {
    Drag({540, 400}, {540, 1400});
    const float released = Offset();
    EXPECT_GT(released, 700);
    Wait(3);
    EXPECT_GT(Offset(), released + 500);
    ExpectViewIsTiled();
    EXPECT_THAT(_tapped, ElementsAre());

    _list->MoveTo(3);
    // A finger never comes down quite still.
    TouchDown({540, 1800});
    // Row 3 now covers Y from 1720 to 1920, so the finger stays on it, and so short a move must
    // still count as a tap.
    TouchMove({546, 1812});
    TouchUp();
    EXPECT_THAT(_tapped, ElementsAre(3));
}

TEST_F(RecyclingListTest, ATapOnACoastingListOnlyStopsIt) {
    Drag({540, 400}, {540, 1400});
    Wait(0.2);
    TapAt({540, 900});
    const float stopped = Offset();
    Wait(1);

    EXPECT_EQ(Offset(), stopped);
    EXPECT_THAT(_tapped, ElementsAre());

    TapAt({540, 900});
    // Which row lies under the finger depends on where the list stopped, so only the number of
    // taps is checked.
    EXPECT_EQ(_tapped.size(), 1u);
}

TEST_F(RecyclingListTest, MoveToPutsTheCellAtTheTopAsFarAsTheContentAllows) {
    _list->MoveTo(415);
    EXPECT_NEAR(CenterOf(_list->GetShownCell(415)).Y, 1820, 0.1);
    ExpectViewIsTiled();

    _list->MoveTo(799);
    ASSERT_TRUE(_list->GetShownCell(799));
    EXPECT_NEAR(CenterOf(_list->GetShownCell(799)).Y, 100, 0.1);
    ExpectViewIsTiled();
}

TEST_F(RecyclingListTest, ARefreshFillsTheSameCellsAgain) {
    const Object second = _list->GetShownCell(2);
    const int made = _made;
    // If the refresh left this value in place, the cell would sort first with its top at 340, and
    // the tiling check would fail.
    second.Set("index", -1);

    _list->RefreshShownCells();

    EXPECT_EQ(_list->GetShownCell(2), second);
    EXPECT_EQ(_made, made);
    ExpectViewIsTiled();
}

TEST_F(RecyclingListTest, AShorterContentPullsTheViewBackAndAnEmptyOneShowsNothing) {
    _list->MoveTo(500);
    _list->SetCount(3);
    // Three cells take 100 + 20 + 200 + 20 + 200 = 540, less than the view, so no offset but 0 is
    // possible.
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(FindAll("cell").size(), 3u);

    _list->SetCount(0);
    EXPECT_TRUE(FindAll("cell").empty());
    EXPECT_TRUE(_list->GetObject().Get("empty").As<bool>());
}

TEST_F(RecyclingListTest, ACellThatCannotBeFilledLeavesAGapAndTheRestGoesOn) {
    AllowError("no cell template named Missing");
    _list->Init(5, [this](RecyclingList& list, int index) -> Object {
        const Object cell = Fill(list, index);
        // Fill has already taken a cell for rows 1 and 2 when they turn out empty. Those cells
        // must not stay on screen, which leaves rows 0, 3 and 4.
        return index == 1 ? Object() : index == 2 ? list.TakeCell("Missing") : cell;
    });

    EXPECT_EQ(FindAll("cell").size(), 3u);
    EXPECT_TRUE(_list->GetShownCell(4));
    EXPECT_EQ(CountLogged("no cell template named Missing"), 1);
}

} // namespace

TEST_F(RecyclingListTest, PreparedCellsWaitInThePoolAndAreNewOnTheirFirstUseOnly) {
    _list->SetCount(0);
    int prepared = 0;
    while (_list->Prepare("Row", 30)) {
        ++prepared;
    }
    const int made = _made;
    _list->SetCount(800);
    Step();

    // The pool hands out its newest first, so every row now shown is a prepared one.
    const auto rows = std::ranges::count_if(FindAll("cell"),
                                            [](const Object& cell) { return cell.Get("index").As<int>() % 10 != 0; });
    // Nine rows show at the top, the last starting at 120 + 8 * 220 = 1880. Were there fewer
    // prepared cells than that, used ones would be handed out too, and the count of new cells
    // would fall short.
    ASSERT_LT(rows, prepared);
    EXPECT_EQ(_made - made, rows);
    Tap(_list->GetShownCell(3));
    EXPECT_THAT(_tapped, ElementsAre(3));

    _list->RefreshShownCells();
    EXPECT_EQ(_made - made, rows);
    _list->SetCount(0);
    EXPECT_FALSE(_list->Prepare("Row", 30)) << "Every row is back in the pool";
}
