/*
 * Checks snapping pages that hold scrolling grids, and above all which of the two a gesture moves.
 * Both lists ask a callback for each cell, and the callback takes a recycled one and fills it. The
 * fixture records the pages visited and the icons tapped, so stray page changes and clicks show up
 * at the end. Many tests end by waiting for the pages to settle and checking that one page is
 * left, exactly in place.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/RecyclingGrid.h"
#include "Engine/Widgets/RecyclingList.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

/// The catalogue's shape: three snapping pages side by side, each a vertical grid of 41 cells.
class PagedGridTest : public Support::EngineTest {
protected:
    void SetUp() override {
        Launch();
        _pages = Instantiate(R"(RecyclingList {
            width: 1080; height: 1920; horizontal: true; snaps: true
            templates: ({ "Page": page })
            Component {
                id: page
                RecyclingGrid {
                    objectName: "page"; width: 1080; height: 1920; cellWidth: 300; cellHeight: 300
                    templates: ({ "Icon": icon })
                    Component { id: icon; Tappable { objectName: "icon"; property int index } }
                }
            }
        })")
                     .GetComponent<RecyclingList>();
        _pages->OnSnapIndexChanged.Add(this, [this] { _visited.push_back(_pages->GetSnapIndex()); });
        _pages->Init(3, [this](RecyclingList& list, int) { return FillPage(list); });
        Step();
    }

    Object FillPage(RecyclingList& list) {
        const RecycledCell page = list.TakeCell("Page");
        // The grid is set up anew each time a page is filled, since the page's cell may have
        // served before.
        page.GetComponent<RecyclingGrid>()->Init(
            41, [this](RecyclingGrid& grid, int index, int, int) { return FillIcon(grid, index); },
            {.ColumnCount = 2, .Spacing = {160, 80}, .Padding = {160, 160, 500, 300}});
        return page;
    }

    Object FillIcon(RecyclingGrid& grid, int index) {
        const RecycledCell icon = grid.TakeCell("Icon");
        // A recycled icon keeps its handler, so adding one at every fill would report a tap more
        // than once.
        if (icon.IsNew) {
            // The index is read at the tap and not captured, because the same icon later stands
            // for other cells.
            Button(icon).OnClick().Add(this, [this, icon] { _tapped.push_back(icon.Get("index").As<int>()); });
        }
        icon.Set("index", index);
        return icon;
    }

    // This is the grid of the page snapped to now, so call it again after a page change.
    Ref<RecyclingGrid> Grid() const {
        return _pages->GetShownCell(_pages->GetSnapIndex()).GetComponent<RecyclingGrid>();
    }

    // Position 0 means that the page sits exactly in view; finding one page means that its
    // neighbours have been taken away.
    void ExpectRestsOn(int page) {
        Wait(1);
        EXPECT_EQ(_pages->GetSnapIndex(), page);
        EXPECT_EQ(_pages->GetPositionInView(page), 0);
        EXPECT_EQ(FindAll("page").size(), 1u);
    }

    /// Drags sideways, and rests the finger before lifting it.
    void DragAndHold(float from, float to) {
        TouchDown({from, 1270});
        for (int step = 1; step <= 10; ++step) {
            TouchMove({Lerp(from, to, step / 10.f), 1270});
        }
        // Holding still lets the speed die down, so the place alone decides where the pages
        // settle.
        Wait(0.4);
        TouchUp();
    }

    Ref<RecyclingList> _pages;
    std::vector<int> _visited;
    std::vector<int> _tapped;
};

TEST_F(PagedGridTest, TheGridPlacesItsCellsByPaddingAndSpacingAndKeepsOnlyThoseInView) {
    // Across: padding 160 plus half a cell, 150, makes 310. Down: 1920 - 500 - 150 = 1270. Cell 3
    // is one column and one row on, 460 to the right and 380 lower.
    EXPECT_EQ(CenterOf(Grid()->GetShownCell(0)), (Vector2{310, 1270}));
    EXPECT_EQ(CenterOf(Grid()->GetShownCell(3)), (Vector2{770, 890}));
    // Rows start 500, 880, 1260 and 1640 below the top and the next at 2020, out of view, so four
    // rows of two are kept.
    EXPECT_EQ(FindAll("icon").size(), 8u);

    Grid()->GetScrollView().SetNormalizedPosition(1);
    EXPECT_EQ(CenterOf(Grid()->GetShownCell(40)), (Vector2{310, 450}));
    // At the end five rows are in view, and the last of the 21 holds a single cell, the 41st.
    EXPECT_EQ(FindAll("icon").size(), 9u);

    Tap(Grid()->GetShownCell(37));
    EXPECT_THAT(_tapped, ElementsAre(37));
}

TEST_F(PagedGridTest, ADragMovesThePagesOrTheGridButNeverBoth) {
    // Mostly upward, so the grid scrolls and the page stays.
    Drag({770, 500}, {700, 1300});
    Wait(3);
    EXPECT_GT(Grid()->GetScrollView().GetOffset(), 600);
    ExpectRestsOn(0);

    // Mostly sideways, so the page turns, and the 70 units of height must not scroll the grid.
    Drag({900, 1270}, {100, 1340});
    ExpectRestsOn(1);
    EXPECT_EQ(Grid()->GetScrollView().GetOffset(), 0);

    // The press starts on an icon, and the drag must not count as a tap on it.
    MouseDown({310, 1270});
    for (float x = 380; x < 1050; x += 70) {
        MouseMove({x, 1270});
    }
    MouseUp();
    ExpectRestsOn(0);

    // The first 0 comes from setting up the list.
    EXPECT_THAT(_visited, ElementsAre(0, 1, 0));
    EXPECT_THAT(_tapped, ElementsAre());
}

TEST_F(PagedGridTest, EveryDragEndsOnTheNearestPage) {
    // 300 is less than half of the 1080 wide page, so it goes back.
    DragAndHold(900, 600);
    EXPECT_LT(std::abs(_pages->GetVelocity()), 35);
    ExpectRestsOn(0);

    // There is no page before the first, so this drag springs back.
    DragAndHold(100, 900);
    ExpectRestsOn(0);

    // 800 is more than half a page, so the next one is nearest.
    DragAndHold(900, 100);
    ExpectRestsOn(1);
}

TEST_F(PagedGridTest, TheGameMayTurnAShortSwipeIntoAPageTurn) {
    _pages->OnEndDrag.Add(this, [this] {
        // Speed and position are both negative when the pages move left, towards the next one.
        EXPECT_LT(_pages->GetVelocity(), -35);
        EXPECT_LT(_pages->GetPositionInView(_pages->GetSnapIndex()), 0);
        _pages->SnapTo(_pages->GetSnapIndex() + 1);
    });

    // A swipe of 200 would not reach half a page; the handler makes the turn. The third asks for a
    // page past the last and stays on 2.
    for (const int page : {1, 2, 2}) {
        Drag({800, 1270}, {600, 1270});
        ExpectRestsOn(page);
    }
}

TEST_F(PagedGridTest, PagesCaughtOnTheirWayGoOnFromUnderTheFinger) {
    const ScrollView view = _pages->GetScrollView();
    _pages->SnapTo(1);
    // A few frames leave the pages between 0 and 1 when the finger lands.
    Step(7);
    TouchDown({900, 1270});
    Wait(0.5);
    const float caught = view.GetOffset();

    for (const float x : {870.f, 840.f, 810.f, 780.f}) {
        TouchMove({x, 1270});
        // The finger moves left, so the offset may only grow; a jump back to where the turn began
        // would fail here.
        EXPECT_GE(view.GetOffset(), caught);
    }
    TouchUp();
    ExpectRestsOn(1);

    _pages->SnapTo(2);
    Step(4);
    // This height lies in the grid's top padding, above the icons, so the tap does nothing but
    // interrupt the turn.
    TapAt({900, 1800});
    ExpectRestsOn(2);
}

TEST_F(PagedGridTest, ADragThatIsCutOffStillEndsOnAPage) {
    TouchDown({900, 1270});
    for (const float x : {800.f, 700.f, 600.f, 500.f}) {
        TouchMove({x, 1270});
    }
    // Hiding the list takes the drag away while the finger is down, and the finger is lifted
    // before the list returns. It was dragged 400, less than half a page, so page 0 is expected.
    _pages->GetObject().SetActive(false);
    TouchUp();
    _pages->GetObject().SetActive(true);
    ExpectRestsOn(0);
}

TEST_F(PagedGridTest, TheWheelScrollsTheGridOfThePageMovedTo) {
    _pages->MoveTo(2);
    // Checked before any step: the move is immediate and does not pass through page 1.
    EXPECT_THAT(_visited, ElementsAre(0, 2));

    Wheel({310, 1270}, -2);
    ExpectRestsOn(2);
    // Two wheel steps scroll 480, or 240 each, and leave the page where it is.
    EXPECT_EQ(Grid()->GetScrollView().GetOffset(), 480);
}

} // namespace
