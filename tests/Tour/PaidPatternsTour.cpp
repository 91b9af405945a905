/*
 * Pictures the books and mystery windows for a player who owns patterns, and the books window with
 * no books on offer.
 */
#include "Support/StoredProgress.h"
#include "Tour/Tour.h"

TEST_P(Tour, PaidPatterns) {
    Server.Player().SetUserData("patterns_owned", R"({"PatternsOwned":[30001,30002,4001,4002,4003]})");
    LaunchIntoLobby(Setting());
    // 4003 is owned but gets no progress, so the book has a finished, a half-painted and an
    // untouched pattern.
    for (const auto [id, percent] : {std::pair{30001, 100}, {30002, 50}, {4001, 100}, {4002, 50}}) {
        Support::StoreProgress(*this, id, percent);
    }

    Tap("offers/slide");
    Snap("BooksWindow");
    Tap(FindAll("BooksWindow/book").front());
    Snap("BooksWindow-book");
    Tap("BooksWindow/close");

    Tap("offers/mystery");
    Snap("MysteryWindow");
}

TEST_P(Tour, NoBooks) {
    Server.SetTitleData("BooksList", R"({"Books":[]})");
    LaunchIntoLobby(Setting());
    Tap("offers/slide");
    Snap("BooksWindow-empty");
}
