/*
 * Buys, opens and plays the patterns that cost coins, from the lobby through the mystery and book
 * windows into the game, against a test server. The shared fixture opens a window and reads its
 * cells as they stand on the screen. The sale tests run once for each of the two windows, with the
 * differences held in a parameter. Server balances and owned patterns are set before the launch,
 * and a second launch shows what the server really kept.
 */
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "PixelArtCore/Scripts/Common/PatternFolder.h"
#include "Play/LobbyTest.h"
#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"
#include "Support/BookPictures.h"
#include "Support/StoredProgress.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Engine;
using Game::Windows::GameWindow::Data::GameData;
using testing::Contains;
using testing::ElementsAre;
namespace PatternFolder = PixelArtCore::Common::PatternFolder;

namespace {

class PaidPatternsTest : public LobbyTest {
public:
    // A window other than the mystery one is reached through the slide offer. The pause after it
    // appears comes before any cell is tapped.
    void Open(const std::string& window) {
        Tap(window == "MysteryWindow" ? "offers/mystery" : "offers/slide");
        ASSERT_TRUE(Appears(window));
        Wait(0.3);
    }

    /// In reading order.
    std::vector<Object> Shown(const std::string& path) const {
        auto found = FindAll(path);
        // Y grows upwards, so its negative puts the top row first, and X then orders the cells
        // within a row. Centres at (300, 800), (100, 800) and (100, 500) come out as second,
        // first, third.
        std::ranges::sort(found, {}, [&](const auto& item) { return std::pair(-CenterOf(item).Y, CenterOf(item).X); });
        return found;
    }

    std::vector<std::string> Texts(const std::string& path) const {
        std::vector<std::string> texts;
        for (const Object& label : Shown(path)) {
            texts.push_back(Text(label).GetText());
        }
        return texts;
    }

    /// The names of the parts that the cell shows.
    static std::string LookOf(const Object& cell) {
        std::string look;
        // The order of this list fixes the order of the words, so a cell with a price and a cover
        // always reads "cover price".
        for (const std::string part : {"cover", "preview", "progress", "complete", "price"}) {
            if (PartOf(cell, part)) {
                look += (look.empty() ? "" : " ") + part;
            }
        }
        return look;
    }
};

// What differs between the two windows that sell patterns. The three looks are strings in the form
// that LookOf returns.
struct Offer {
    std::string Window;
    int FirstPattern;
    /// By the state of the pattern.
    std::string ForSale, Owned, Started;
};

class PatternSale : public PaidPatternsTest, public testing::WithParamInterface<Offer> {
public:
    const std::string Window = GetParam().Window;
    const int First = GetParam().FirstPattern;

    // Needs the lobby on the screen. Books have one step more than mysteries: the first book must
    // be opened before its patterns can be listed.
    std::vector<Object> OpenPatterns() {
        Open(Window);
        if (Window == "BooksWindow") {
            Tap(Shown("BooksWindow/book").front());
            Wait(0.2);
        }
        return Shown(Window + "/pattern");
    }

    // Replaces the whole list on the server. The tests call it before they launch, so that the
    // profile starts with these ids.
    void Own(std::vector<int> ids) {
        Server.Player().SetUserData("patterns_owned", ToJson(Game::ServerSettings::PatternsOwnedData{std::move(ids)}));
    }
};

TEST_P(PatternSale, NinetyNineCoinsLeadToTheShop) {
    // One coin short of the price of 100, which the next test pays in full.
    Server.Player().SetBalance("CN", 99);
    LaunchIntoLobby();
    Tap(OpenPatterns().front());

    EXPECT_TRUE(Appears("ShopWindow"));
    Tap("ShopWindow/close");
    Wait(0.3);
    EXPECT_FALSE(Find(Window));
    EXPECT_EQ(Profile().CoinsAmount, 99);
    EXPECT_TRUE(Profile().PatternsOwned.empty());

    // The second launch takes the balance from the server again, which shows that nothing was
    // charged there either.
    LaunchIntoLobby();
    ExpectBalances(99, 3);
    EXPECT_TRUE(Profile().PatternsOwned.empty());
}

TEST_P(PatternSale, AHundredCoinsBuyItForGood) {
    Server.Player().SetBalance("CN", 100);
    // An earlier purchase is already on the list, so the check below can tell adding a pattern
    // from overwriting the list.
    Own({7});
    LaunchIntoLobby();
    Tap(OpenPatterns().front());
    WaitForState(StateType::GameState);

    EXPECT_FALSE(Find(Window));
    EXPECT_EQ(Record<GameData>().TargetMeta->PatternId, First);
    EXPECT_EQ(Profile().CoinsAmount, 0);
    EXPECT_EQ(WasReported("buy_mystery_pattern"), Window == "MysteryWindow");
    const auto downloaded = Await(Locator().ContentComponent->GetTexture(First));
    // The two kinds are checked differently: a mystery by its 140 by 140 cells, a book pattern by
    // playing the very texture that was downloaded.
    if (Window == "MysteryWindow") {
        EXPECT_EQ(Record<GameData>().TargetData->Pixels.size(), 140u * 140u);
    } else {
        EXPECT_EQ(Record<GameData>().TargetTexture, downloaded);
    }

    LaunchIntoLobby();
    ExpectBalances(0, 3);
    EXPECT_EQ(Profile().CoinsAmount, 0);
    EXPECT_THAT(Profile().PatternsOwned, ElementsAre(7, First));
    EXPECT_EQ(Server.Player().UserData("patterns_owned"), R"({"PatternsOwned":[7,)" + std::to_string(First) + "]}");
    Tap(OpenPatterns().front());
    WaitForState(StateType::GameState);
    // The pattern has now been opened twice, before and after the relaunch, yet the server was
    // asked to sell it once.
    EXPECT_EQ(Server.CountOf("BuyBookItemHandler"), 1);
}

TEST_P(PatternSale, TapsDuringAStartBuyNothingMore) {
    Server.Player().SetBalance("CN", 500);
    LaunchIntoLobby();
    const std::string picture = "images/" + std::to_string(First + 1) + ".png";
    // Holding back the picture keeps the first start unfinished while the other taps arrive.
    Server.Hold(picture);
    const auto cells = OpenPatterns();
    // The second tap repeats the pattern that is starting and the third picks another one. With
    // 500 coins all three could be paid for, so the 400 left at the end prove a single purchase.
    for (const int index : {1, 1, 0}) {
        Tap(cells[index]);
    }
    Server.Restore(picture);
    WaitForState(StateType::GameState);

    EXPECT_EQ(Record<GameData>().TargetMeta->PatternId, First + 1);
    EXPECT_EQ(CountLogged("-- run game state"), 1);
    EXPECT_THAT(Profile().PatternsOwned, ElementsAre(First + 1));
    EXPECT_EQ(Server.Player().Balance("CN"), 400);
}

TEST_P(PatternSale, CellsShowHowFarTheirPatternsAreAndACompleteOneIsOnlyShown) {
    // Gives the first four cells one state each: for sale, owned, half painted and complete.
    Own({First + 1, First + 2, First + 3});
    LaunchIntoLobby();
    StoreProgress(*this, First + 2, 50);
    StoreProgress(*this, First + 3, 100);

    const auto cells = OpenPatterns();
    EXPECT_EQ(LookOf(cells[0]), GetParam().ForSale);
    EXPECT_EQ(LookOf(cells[1]), GetParam().Owned);
    EXPECT_EQ(LookOf(cells[2]), GetParam().Started);
    EXPECT_EQ(LookOf(cells[3]), "progress complete");

    Tap(cells[3]);
    Tap("PatternCompleteWindow/back");
    // Leaving the complete picture must lead back to the list of patterns, with its cells free to
    // be tapped again.
    EXPECT_TRUE(WaitUntil([&] { return IsReachable(cells[0]); }));
    EXPECT_TRUE(Flow().IsIn(StateType::LobbyState));
    EXPECT_EQ(Profile().CoinsAmount, 150);
}

// A mystery keeps its cover, and shows no progress, even when started, while a book pattern shows
// its preview throughout. The window's name becomes the end of each test's name.
INSTANTIATE_TEST_SUITE_P(, PatternSale,
                         testing::Values(Offer{"MysteryWindow", 30000, "cover price", "cover", "cover"},
                                         Offer{"BooksWindow", 4000, "preview price", "preview", "preview progress"}),
                         [](const auto& info) { return info.param.Window; });

TEST_F(PaidPatternsTest, TheMysteriesEndWithTheEightieth) {
    LaunchIntoLobby();
    Open("MysteryWindow");
    ScrollView(Find("MysteryWindow/page")).SetNormalizedPosition(1);
    Step();
    // The ids start at 30000, so the eightieth is 30000 + 79.
    EXPECT_EQ(IdOf(Shown("MysteryWindow/pattern").back()), 30079);

    Tap("MysteryWindow/close");
    EXPECT_TRUE(WaitUntil([&] { return IsReachable(Find("roomTab")); }));
}

TEST_F(PaidPatternsTest, BooksStandInOrderWhateverTheGapsAndEachShowsItsOwnPatterns) {
    // The book listed second has the lower OrderId, 3 against 9, and must come first. The picture
    // ids of the first book are out of numeric order to show that they are kept as listed.
    Server.SetTitleData("BooksList", R"({"Books": [
        {"Id": 1, "OrderId": 9, "Name": "cats", "PreviewId": 4000, "ImageIds": [4002, 4000, 4001]},
        {"Id": 2, "OrderId": 3, "Name": "sushi", "PreviewId": 4020, "ImageIds": [4020]}]})");
    Server.Player().SetUserData("patterns_owned", R"({"PatternsOwned": [4000, 4002, 30000]})");
    LaunchIntoLobby();
    Open("BooksWindow");
    EXPECT_THAT(Texts("BooksWindow/name"), ElementsAre("Sushi", "Cats"));
    // Only a book's own patterns count: 4000 and 4002 make two for the cats, and 30000 belongs to
    // neither book. The total reads 8 although the lists hold three ids and one.
    EXPECT_THAT(Texts("BooksWindow/owned"), ElementsAre("0/8", "2/8"));

    const auto patternsOf = [&](int position) {
        Tap(Shown("BooksWindow/book")[position]);
        std::vector<int> ids;
        std::ranges::transform(Shown("BooksWindow/pattern"), std::back_inserter(ids), IdOf);
        return ids;
    };
    EXPECT_THAT(patternsOf(1), ElementsAre(4002, 4000, 4001));
    // The list of books has to be back on the screen before patternsOf can tap another one.
    Tap("BooksWindow/back");
    EXPECT_THAT(patternsOf(0), ElementsAre(4020));
    EXPECT_THAT(Texts("BooksWindow/bookName"), ElementsAre("Sushi"));
}

TEST_F(PaidPatternsTest, ABookPictureBeyondAPatternsBoundsFailsToStartAndOneWithinThemPlaysAsItIs) {
    AllowError("The picture of book pattern");
    const Support::BookPictures pictures;
    Server.Player().SetUserData("patterns_owned", R"({"PatternsOwned": [4000, 4001, 4002]})");
    Server.AnswerWith("images/4000.png", pictures.TooWide);
    Server.AnswerWith("images/4001.png", pictures.TooColorful);
    Server.AnswerWith("images/4002.png", pictures.Within);
    LaunchIntoLobby();
    Open("BooksWindow");
    Tap(Shown("BooksWindow/book").front());
    Wait(0.2);
    // Cells are found by id and looked up afresh for each tap, since a failed start lies between
    // the taps.
    const auto cellOf = [&](int patternId) {
        const auto cells = Shown("BooksWindow/pattern");
        return *std::ranges::find(cells, patternId, IdOf);
    };

    for (const int refused : {4000, 4001}) {
        Tap(cellOf(refused));
        EXPECT_TRUE(TextAppears("This pattern could not be opened")) << refused;
        EXPECT_EQ(CountLogged(fmt::format("The picture of book pattern {} ", refused)), 1);
        // Only the picture that the cell showed, and no record.
        EXPECT_THAT(Files::ListFiles(PatternFolder::Of(refused)), ElementsAre(fmt::format("{}.jpg", refused)));
        // A toast that still stands would drop the next one, and its text would also satisfy the
        // next round's check too early.
        EXPECT_TRUE(WaitUntil([&] { return !Find("NotificationPanel"); }));
        ASSERT_TRUE(Find("BooksWindow"));
    }

    Tap(cellOf(4002));
    WaitForState(StateType::GameState);
    const GameData& game = Record<GameData>();
    EXPECT_EQ(game.TargetData->Width, 140);
    EXPECT_EQ(game.TargetData->Palette, pictures.Colors);
    // Pixels hold palette indexes, so -1 marks a cell without a colour. Such cells must survive
    // the start.
    EXPECT_THAT(game.TargetData->Pixels, Contains(-1));
}

} // namespace
