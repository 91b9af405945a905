/*
 * Buys energy packs and watches the coin video in the shop, then compares the balances on screen
 * with those on the server. Starting balances are set on the server before the launch.
 * ExpectOutcome waits for the toast to come and go, which leaves the shop free for the next tap.
 * The tests cover successful offers, too few coins, double taps, refused purchases and videos that
 * pay nothing.
 */
#include "Engine/Files.h"
#include "Engine/Localization.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

using Engine::Localization::Translate;

namespace {

constexpr char kPurchase[] = "ByProductHandler";

struct Shop : Support::GameTest {
    void LaunchWithCoins(int coins) {
        // Energy starts at 0, so the energy shown later is just what was bought.
        Server.Player().SetBalance("CN", coins);
        Server.Player().SetBalance("EN", 0);
        LaunchAndOpen();
    }

    void LaunchAndOpen() {
        LaunchIntoLobby();
        Open();
    }

    void Open() {
        Tap("hud/shop");
        Wait(0.5);
    }

    void Reopen() {
        Tap("ShopWindow/close");
        Open();
    }

    // Reads the number from the label. A text that does not start with a number makes std::stoi
    // throw.
    int Shown(const std::string& path) const { return std::stoi(Engine::Text(Find("ShopWindow/" + path)).GetText()); }
    bool IsVideoOffered() const { return Engine::Button(Find("zor_coins_ads/buy")).IsInteractable(); }

    void WatchVideo() {
        Tap("zor_coins_ads/buy");
        // The video has to run to its end, so this wait gets a longer limit of 30.
        ASSERT_TRUE(WaitUntil([&] { return bool(FindText(Translate("rewarded_video_done"))); }, 30));
    }

    /// The toast comes and goes, and the shop is left uncovered.
    void ExpectOutcome(const std::string& term) {
        EXPECT_TRUE(WaitUntil([&] { return bool(FindText(Translate(term))); })) << term;
        EXPECT_TRUE(WaitUntil([&] { return !Find("NotificationPanel"); }));
        EXPECT_TRUE(IsReachable(Find("ShopWindow/close")));
    }

    void ExpectBalances(int coins, int energy) {
        // Screen and server are compared with the same numbers, so a display that merely guesses
        // the result is noticed.
        EXPECT_EQ(Shown("coins"), coins);
        EXPECT_EQ(Shown("energy"), energy);
        EXPECT_EQ(Server.Player().Balance("CN"), coins);
        EXPECT_EQ(Server.Player().Balance("EN"), energy);
    }
};

TEST_F(Shop, EachOfferGrantsWhatItShowsAndTheBalancesLastOverARestart) {
    // The large pack costs 2000 and leaves 400. The video adds 100, which makes exactly the 500
    // that the small pack costs.
    LaunchWithCoins(2400);
    const int small = Shown("energy_pack_1/amount");
    const int large = Shown("energy_pack_2/amount");

    Tap("energy_pack_2/buy");
    ExpectOutcome("purchase_successful");
    ExpectBalances(400, large);

    WatchVideo();
    ExpectOutcome("purchase_successful");
    ExpectBalances(400 + Shown("zor_coins_ads/amount"), large);

    Tap("energy_pack_1/buy");
    ExpectOutcome("purchase_successful");
    ExpectBalances(0, small + large);

    Reopen();
    // After a paid video the offer stays off, even when the shop is opened again. The restart
    // below brings it back.
    EXPECT_FALSE(IsVideoOffered());

    LaunchAndOpen();
    ExpectBalances(0, small + large);
    EXPECT_TRUE(IsVideoOffered());
}

TEST_F(Shop, OneCoinShortSendsNothingButIsCounted) {
    // Each product is tried with one coin less than its price, in a newly launched game.
    for (const auto& [product, coins] : {std::pair{"energy_pack_1", 499}, {"energy_pack_2", 1999}}) {
        LaunchWithCoins(coins);
        Tap(std::string(product) + "/buy");
        ExpectOutcome("not_enough_coins");
        ExpectBalances(coins, 0);
    }
    // The shop refuses by itself, so no purchase request reaches the server. The clicks are still
    // logged.
    EXPECT_EQ(Server.CountOf(kPurchase), 0);

    // The log is read after the game has quit.
    Quit();
    EXPECT_THAT(Engine::Files::Read(DataFolder() + "/analytics.log"),
                testing::AllOf(testing::HasSubstr("shop_item_click_energy_pack_1"),
                               testing::HasSubstr("shop_item_click_energy_pack_2")));
}

TEST_F(Shop, ADoubleTapBuysOnceAndTheShopWaitsForTheAnswer) {
    LaunchWithCoins(1000);
    Server.Hold(kPurchase);
    // The position is taken before the first tap, so that both taps hit the same spot whatever the
    // shop does in between.
    const Engine::Vector2 buy = CenterOf(Find("energy_pack_1/buy"));
    TapAt(buy);
    TapAt(buy);
    Wait(1);
    EXPECT_TRUE(Find("PendingPanel"));

    Server.Restore(kPurchase);
    ExpectOutcome("purchase_successful");
    // 1000 - 500 = 500. A second purchase would leave 0 coins and 10 energy.
    ExpectBalances(500, 5);
}

TEST_F(Shop, ARefusedPurchaseSaysSoAndShowsTheTrueBalance) {
    LaunchWithCoins(500);
    // Changes the server's balance behind the running game, which still believes in 500 coins. The
    // purchase is therefore sent and refused, and the shop must then show 120.
    Server.Player().SetBalance("CN", 120);
    Tap("energy_pack_1/buy");
    ExpectOutcome("shop_purchase_failed");
    ExpectBalances(120, 0);
}

TEST_F(Shop, AVideoThatPaidNothingIsOfferedAgainAtTheNextOpening) {
    LaunchWithCoins(0);
    Tap("zor_coins_ads/buy");
    Tap("RewardedVideo/close");
    // Closing the video early uses up the offer until the shop is opened again, and no purchase is
    // sent.
    EXPECT_FALSE(IsVideoOffered());
    EXPECT_EQ(Server.CountOf(kPurchase), 0);

    Reopen();
    // This time the video is watched to the end but its payment fails. The offer must come back at
    // the next opening all the same.
    Server.Fail(kPurchase);
    WatchVideo();
    ExpectOutcome("shop_purchase_failed");
    ExpectBalances(0, 0);

    Reopen();
    EXPECT_TRUE(IsVideoOffered());
}

} // namespace
