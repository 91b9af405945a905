/*
 * Runs the lobby's catalogue with touches, swipes and the wheel, and checks its grid, tabs,
 * sliding header and picture cells. A test may first replace the categories on the server, then
 * launches and reads the state back from the scene's objects. Cells are recycled for other
 * patterns and their pictures arrive late, so several tests hold a download back or scroll far and
 * then compare each cell with the image file of the pattern it now stands for.
 */
#include "Engine/Application.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Play/LobbyTest.h"
#include "Support/StoredProgress.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

class CatalogueTest : public LobbyTest {
public:
    /// Each category is {name, OrderId, pattern ids}.
    void SetCategories(const std::vector<std::tuple<std::string, int, std::vector<int>>>& categories) {
        // Call this before the launch. Doubled braces are fmt's escape for a single one. Names go
        // into the JSON as they are, so they must not contain quotes or backslashes.
        std::vector<std::string> entries;
        for (const auto& [name, order, items] : categories) {
            entries.push_back(
                fmt::format(R"({{"Name": "{}", "OrderId": {}, "Items": [{}]}})", name, order, fmt::join(items, ",")));
        }
        Server.SetTitleData("Categories_New", fmt::format(R"({{"CategoryData": [{}]}})", fmt::join(entries, ",")));
    }

    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        std::ranges::transform(Cells(), std::back_inserter(ids), IdOf);
        return ids;
    }

    ScrollView Page() const { return ScrollView(Find("catalogue/page")); }
    float HeaderPosition() const { return Find("catalogue/header").GetPosition().Y; }

    void ScrollTo(float offset) {
        Page().SetOffset(offset);
        Step(2);
    }

    // The finger's path is centred on the page: -250 starts 125 right of the middle and ends 125
    // left of it, which leads to the next category. Fewer frames make a faster swipe, and the wait
    // lets the page settle.
    void Swipe(float distance, int frames) {
        Drag(OnPage() - Vector2{distance / 2, 0}, OnPage() + Vector2{distance / 2, 0}, frames);
        Wait(0.7);
    }

    void ExpectEveryCellShowsItsOwnPicture() {
        // Without any cells the loop would pass having checked nothing.
        ASSERT_FALSE(Cells().empty());
        for (const Object& cell : Cells()) {
            const auto file = Application::SharedDataPath(fmt::format("content/images/{}.png", IdOf(cell)));
            const Image preview = PartOf(cell, "preview");
            ASSERT_TRUE(preview && !PartOf(cell, "loading")) << IdOf(cell);
            EXPECT_TRUE(preview.GetSprite().GetTexture()->GetPixels() ==
                        Texture::Decode(Files::Read(file))->GetPixels())
                << IdOf(cell);
        }
    }
};

TEST_F(CatalogueTest, TheGridSuitsTheDevice) {
    const struct {
        Vector2Int Window;
        int Columns;
    } cases[] = {{{540, 960}, 2}, {{450, 975}, 2}, {{720, 960}, 3}};

    for (const auto& [window, columns] : cases) {
        LaunchIntoLobby({.WindowSize = window});
        const auto cells = Cells();
        const Vector2 first = CenterOf(cells[0]);
        const Vector2 last = CenterOf(cells[columns - 1]);
        // With two columns, cell 1 shares the row of cell 0 and cell 2 starts the next row below
        // it. Centres that add up to the screen's width mean equal margins left and right.
        EXPECT_EQ(last.Y, first.Y);
        EXPECT_EQ(CenterOf(cells[columns]).X, first.X);
        EXPECT_NEAR(first.X + last.X, Screen::Size().X, 2);
        EXPECT_NEAR(Page().OffsetOf(cells[0]), Find("catalogue/header").GetSize().Y, 10);
    }
}

TEST_F(CatalogueTest, ARepeatedOrderIdLeavesTheLaterCategoryOut) {
    AllowError("The category pets is left out");
    // Cats and pets both have order 1, so the later one, pets, is dropped. The gap before 3 does
    // no harm: dogs becomes the third tab.
    SetCategories({{"birds", 0, {112, 103, 107}}, {"cats", 1, {200}}, {"pets", 1, {300}}, {"dogs", 3, {400}}});
    LaunchIntoLobby();

    EXPECT_EQ(CountLogged("left out"), 1);
    EXPECT_FALSE(FindText("Pets"));
    // The ids were given as 112, 103, 107, and are shown in ascending order.
    EXPECT_THAT(ShownIds(), ElementsAre(103, 107, 112));
    Tap(FindAll("category").at(1));
    EXPECT_THAT(ShownIds(), ElementsAre(200));
    Tap(FindAll("category").at(2));
    EXPECT_THAT(ShownIds(), ElementsAre(400));
}

TEST_F(CatalogueTest, AnEmptyCatalogueSaysSo) {
    SetCategories({});
    LaunchIntoLobby();

    EXPECT_TRUE(FindText("There are no patterns here yet"));
    EXPECT_EQ(HeaderPosition(), -120);
}

TEST_F(CatalogueTest, ASwipeTurnsOnePageAndASlowDragNone) {
    LaunchIntoLobby();

    Swipe(-250, 6);
    EXPECT_EQ(ShownIds().front(), 200);
    // The button of the current category is disabled, which shows that the tabs followed the
    // swipe.
    EXPECT_FALSE(Button(FindAll("category").at(1)).IsInteractable());
    // More than three times as far, and still just one page on.
    Swipe(-900, 6);
    EXPECT_EQ(ShownIds().front(), 300);

    TouchDown(OnPage());
    for (float x = 0; x <= 300; x += 30) {
        TouchMove(OnPage() + Vector2{x, 0});
    }
    // Resting before the release takes the speed out of the drag. At 300 it goes further than the
    // quick swipe of 250 below, yet the page stays, so distance alone does not decide.
    Wait(0.5);
    TouchUp();
    Wait(0.7);
    EXPECT_EQ(ShownIds().front(), 300);

    Swipe(250, 6);
    EXPECT_EQ(ShownIds().front(), 200);
    // None of the swipes was taken for a tap that opens a pattern.
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));
}

TEST_F(CatalogueTest, TheHeaderSlidesAwayWithThePage) {
    LaunchIntoLobby();
    const struct {
        float Offset;
        float Header;
        // The header's position is the offset less 120, held at 380: 200 gives 80 and 400 gives
        // 280, but 900 would give 780 and stops at 380. There the offers are out of sight while
        // the categories can still be tapped.
        bool IsShown;
    } cases[] = {{200, 80, true}, {400, 280, true}, {900, 380, false}, {0, -120, true}};

    for (const auto& [offset, header, isShown] : cases) {
        ScrollTo(offset);
        EXPECT_EQ(HeaderPosition(), header);
        EXPECT_EQ(static_cast<bool>(Find("offers")), isShown);
        EXPECT_TRUE(IsReachable(FindAll("category").at(1)));
    }
}

TEST_F(CatalogueTest, AnotherCategoryStartsAtItsTopAndLeavesTheHeaderInPlace) {
    SetCategories({{"birds", 0, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}}, {"cats", 1, {200}}});
    LaunchIntoLobby();

    ScrollTo(200);
    Swipe(-400, 6);
    EXPECT_THAT(ShownIds(), ElementsAre(200));
    // The header was only part of the way up, at 80, so the new page takes over the offset to keep
    // it there.
    EXPECT_EQ(Page().GetOffset(), 200);

    Tap(FindAll("category").at(0));
    ScrollTo(1400);
    Tap(FindAll("category").at(1));
    // The header had stopped at 380, and 500 is the smallest offset that puts it there (500 -
    // 120). So cats starts at its top without the header moving, even though its single cell would
    // not fill the page.
    EXPECT_EQ(Page().GetOffset(), 500);
    EXPECT_EQ(HeaderPosition(), 380);

    Wheel(OnPage(), 3);
    Wait(0.7);
    EXPECT_EQ(HeaderPosition(), -120);
}

TEST_F(CatalogueTest, ACellShowsHowFarItsPatternIs) {
    SetCategories({{"birds", 0, {100, 101, 102, 30000, 30079}}});
    LaunchIntoLobby({.WindowSize{720, 960}});
    // Stored between two launches, so that the cells of the second one are built with this
    // progress in place.
    StoreProgress(*this, 101, 0);
    StoreProgress(*this, 102, 100);
    StoreProgress(*this, 30000, 50);
    StoreProgress(*this, 30079, 100);
    LaunchIntoLobby({.WindowSize{720, 960}});
    Wait(0.3);

    // Lists the parts present in a cell in the fixed order given here, so the expectations below
    // have to follow that order.
    const auto partsOf = [&](int patternId) {
        std::vector<std::string> parts{"preview", "progress", "complete", "clear", "mystery", "loading"};
        std::erase_if(parts, [&](const auto& part) { return !PartOf(CellOf(patternId), part); });
        return parts;
    };
    EXPECT_THAT(partsOf(100), ElementsAre("preview"));
    // A stored progress of 0 already counts as started. At 100 the preview gives way to the
    // complete part, and a mystery pattern loses its mystery part.
    EXPECT_THAT(partsOf(101), ElementsAre("preview", "progress", "clear"));
    EXPECT_THAT(partsOf(102), ElementsAre("progress", "complete", "clear"));
    EXPECT_THAT(partsOf(30000), ElementsAre("preview", "progress", "clear", "mystery"));
    EXPECT_THAT(partsOf(30079), ElementsAre("progress", "complete", "clear"));
    EXPECT_NEAR(PartOf(CellOf(101), "preview").GetColor().A, 0.4, 0.01);

    Tap(PartOf(CellOf(101), "clear"));
    Wait(0.7);
    EXPECT_THAT(partsOf(101), ElementsAre("preview"));
    // Clearing also undoes the fading that marks a started pattern, from an alpha of 0.4 back to
    // opaque white.
    EXPECT_EQ(PartOf(CellOf(101), "preview").GetColor(), Color::White());
    EXPECT_FALSE(PixelArtCore::Common::PatternFolder::IsStarted(101));
}

TEST_F(CatalogueTest, ALatePictureDoesNotReachARecycledCell) {
    Server.Hold("images/100.png");
    LaunchIntoLobby();
    Wait(0.2);
    // Keeps hold of the object itself and not of the pattern, to see below that the same cell has
    // been given another id.
    const Object cell = CellOf(kFirstPattern);
    ASSERT_TRUE(PartOf(cell, "loading"));

    Tap(FindAll("category").at(1));
    Wait(0.2);
    ASSERT_NE(IdOf(cell), kFirstPattern);
    // The first picture is released only now that its former cell shows another pattern; it must
    // not end up there.
    Server.Restore("images/100.png");
    Wait(0.2);

    ExpectEveryCellShowsItsOwnPicture();
}

TEST_F(CatalogueTest, APictureThatArrivesBehindAnotherTabIsShown) {
    Server.Hold("Download");
    LaunchIntoLobby();
    Tap("myWorkTab");
    // The downloads finish while the catalogue is hidden, so its cells have to show them on return
    // without a new request from the test.
    Server.Restore("Download");
    Wait(0.2);
    Tap("catalogTab");

    ExpectEveryCellShowsItsOwnPicture();
}

TEST_F(CatalogueTest, CellsAreRightAfterThePictureStoreHasCleared) {
    LaunchIntoLobby();
    bool showedSpinner = false;
    // Notes whether the spinner is already up at the moment clearing starts, which also ends the
    // loops below.
    Locator().ContentComponent->EventOnStartClearing.Add(this, [&] { showedSpinner = bool(Find("clearing")); });

    for (int page = 0; page < 15 && !showedSpinner; ++page) {
        Swipe(-400, 4);
        // Within one unit of the end counts as the end, since offsets are floats. The limit of 15
        // pages stops the search if the store never clears.
        while (Page().GetOffset() < Page().GetMaxOffset() - 1 && !showedSpinner) {
            Wheel(OnPage(), -4);
            Step(8);
        }
    }
    ASSERT_TRUE(showedSpinner);

    // Scrolls on while the store is clearing, so cells change their patterns just as pictures are
    // being dropped.
    Wheel(OnPage(), -4);
    ASSERT_TRUE(WaitUntil([&] { return !Find("clearing"); }));
    Wait(0.3);
    ExpectEveryCellShowsItsOwnPicture();
}

} // namespace
