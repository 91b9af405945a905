/*
 * Tests the conversion between JSON text and the game's records in both directions. The parsers
 * differ in strictness, and the tests pin that down: reward tables throw on a bad entry, function
 * results skip it, and avatars and stored rooms fall back to a valid value. The writers are
 * compared as exact text, key order included. Only the room tests need the engine, because they
 * count log messages.
 */
#include "Scripts/Game/ServerSettings/Avatar.h"
#include "Scripts/Game/ServerSettings/CloudScriptFunction.h"
#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <climits>

using namespace Game::ServerSettings;
using namespace testing;

namespace {

TEST(Records, CategoriesAreOrderedStablyAndTolerateAbsentAndUnknownKeys) {
    const Categories categories = ParseCategories(R"({"CategoryData": [
        {"Id": 10, "OrderId": 3, "Name": "cats", "Items": [4, 5]}, {"Id": 11, "OrderId": 1, "Colour": "red"},
        {"Id": 12, "OrderId": 2}, {"Id": 13, "OrderId": 1}]})");
    // Categories 11 and 13 share order 1 and keep the order of the text. Absent fields read as
    // empty, and the unknown key is ignored.
    EXPECT_THAT(categories.CategoryData,
                ElementsAre(FieldsAre(11, 1, "", IsEmpty()), FieldsAre(13, 1, "", IsEmpty()),
                            FieldsAre(12, 2, "", IsEmpty()), FieldsAre(10, 3, "cats", ElementsAre(4, 5))));
}

TEST(Records, RewardTablesAreReadOrRefusedWhole) {
    const auto table = ParseTourneyRewards(R"({"Rewards": [{"Place": 2, "Rewards": [{"Type": 2, "Amount": 5}]}]})");
    EXPECT_THAT(table.RewardsFor(2), ElementsAre(FieldsAre(RewardType::MagicWand, 5)));
    // A place without an entry has no rewards, which is not an error.
    EXPECT_THAT(table.RewardsFor(1), IsEmpty());

    // Each text breaks one thing: the shape, a value's type, its range, the uniqueness of a place
    // or a known reward type. 4294967297 is 2^32 + 1 and would pass for place 1 if it were cut to
    // 32 bits.
    for (const char* faulty :
         {"", "[]", R"({"Rewards": {}})", R"({"Rewards": [1]})", R"({"Rewards": [{"Place": "1"}]})",
          R"({"Rewards": [{"Place": 1e99}]})", R"({"Rewards": [{"Place": 4294967297}]})",
          R"({"Rewards": [{"Place": 1}, {"Place": 1}]})", R"({"Rewards": [{"Place": 1, "Rewards": [{"Type": 3}]}]})"}) {
        EXPECT_ANY_THROW(ParseTourneyRewards(faulty)) << faulty;
    }
    EXPECT_ANY_THROW(ParseCrossPromoSettings(R"({"CrossPromoDatas": []})"));
}

TEST(Records, AnUnusableAvatarIsTheFirst) {
    EXPECT_EQ(ParseAvatarId("13"), 13);
    // Valid ids run from 0 to 13. Trailing letters and a number too large for an int must not pass
    // as a shortened one.
    for (const char* unusable : {"", "fox", "3x", "-1", "14", "99999999999"}) {
        EXPECT_EQ(ParseAvatarId(unusable), 0) << unusable;
    }
}

TEST(Records, WhatIsSentHasItsKeysInOrder) {
    // No parameter gives no text at all, so a request can leave the key out; an empty list further
    // down is still written as [].
    EXPECT_EQ(ToJson(FunctionParameter()), std::nullopt);
    EXPECT_EQ(ToJson(ProductPurchaseData{"energy_pack_1"}), R"({"ProductId":"energy_pack_1"})");
    EXPECT_EQ(ToJson(DailyRewardClaimData{"EN", 2}), R"({"currencyType":"EN","currencyAmount":2})");
    EXPECT_EQ(ToJson(ProgressRewardsClaimData{{{"BM", 2}, {"CN", 7}}, false}),
              R"({"rewards":[{"Type":"BM","Amount":2},{"Type":"CN","Amount":7}],"ForAds":false})");
    EXPECT_EQ(ToJson(PatternsOwnedData{}), R"({"PatternsOwned":[]})");
    EXPECT_EQ(ToJson(PatternsOwnedData{{30001, 7}}), R"({"PatternsOwned":[30001,7]})");
    EXPECT_EQ(ToJson(RoomData{{{0, 2, false}}}), R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":2,"Completed":false}]})");
}

TEST(Records, FunctionResultsOfAnotherShapeAreSkipped) {
    EXPECT_THAT(ParsePatternCompleteResult(R"({"levelUp": true, "newLevel": 2, "newExperience": 3,
                                               "experienceForNextLevel": 150, "patternsCompleted": 5})"),
                Optional(FieldsAre(true, 2, 3, 150, 5)));
    // Entries are judged one by one: the bare 7, the one without an amount and the one with a
    // numeric currency are dropped. An amount written as text, "3", is accepted.
    EXPECT_THAT(ParseGrantedCurrency(R"({"grantedCurrency": [{"Currency": "BM", "Amount": 2}, 7, {"Currency": "HN"},
                                         {"Currency": 1, "Amount": 1}, {"Currency": "FC", "Amount": "3"}]})"),
                ElementsAre(RewardItemData{"BM", 2}, RewardItemData{"FC", 3}));
    for (const char* other : {"", "null", "[1]", "{}", R"({"grantedCurrency": 1})"}) {
        EXPECT_FALSE(ParsePatternCompleteResult(other)) << other;
        EXPECT_THAT(ParseGrantedCurrency(other), IsEmpty()) << other;
    }
}

TEST(Records, ABalanceStaysInRange) {
    PlayerProfile profile;
    profile.SetCurrencies({{"CN", 5}, {"EN", 1}});
    // 5 + INT_MAX does not fit an int and would overflow, so the sum stops at the maximum.
    // Likewise 1 - 2 stops at 0, and an unknown currency changes nothing.
    profile.AddCurrency("CN", INT_MAX);
    profile.AddCurrency("EN", -2);
    profile.AddCurrency("XX", 1);
    EXPECT_EQ(profile.CoinsAmount, INT_MAX);
    EXPECT_EQ(profile.EnergyAmount, 0);
}

using StoredRooms = Support::EngineTest;

TEST_F(StoredRooms, AreReadAsTheirNearestValidState) {
    using Rooms = std::vector<Room>;
    // The last item of each of the six rooms. Room 0, for example, is complete at item 30, which
    // opens room 1 at item 0.
    const Rooms all{{0, 30, true}, {1, 26, true}, {2, 25, true}, {3, 34, true}, {4, 15, true}, {5, 17, true}};
    const Rooms fresh{{0, 0, false}};
    const auto text = [](Rooms rooms) { return ToJson(RoomData{std::move(rooms)}); };

    // Valid states come back unchanged and log nothing, so the count at the end belongs to the
    // repaired ones alone.
    for (const Rooms& valid : {fresh, all, Rooms{{0, 30, true}, {1, 25, false}}}) {
        EXPECT_EQ(ParseRoomData(text(valid)).Rooms, valid);
    }
    EXPECT_EQ(CountLogged("The stored rooms"), 0);

    // Ids outside 0 to 5 are dropped and items are held within their room's range. Reaching the
    // last item completes a room, and a room marked complete gets its last item. A later room
    // implies that those before it are complete: rooms 2 and 0 give 0 and 1 in full, then 2 at
    // item 5.
    const std::pair<std::string, Rooms> cases[] = {
        {"", fresh},
        {"{}", fresh},
        {R"({"Rooms": [{"RoomId": "kitchen"}]})", fresh},
        {text({{0, -4, false}}), fresh},
        {text({{0, 4, false}, {6, 0, false}, {-1, 0, true}}), {{0, 4, false}}},
        {text({{0, 999, false}}), {{0, 30, true}, {1, 0, false}}},
        {text({{0, 3, true}}), {{0, 30, true}, {1, 0, false}}},
        {text({{2, 5, false}, {0, 1, false}, {2, 4, false}}), {{0, 30, true}, {1, 26, true}, {2, 5, false}}},
        {text({{5, 17, false}}), all},
    };
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(ParseRoomData(stored).Rooms, expected) << stored;
    }
    // One message for each repaired text, however many things were wrong in it.
    EXPECT_EQ(CountLogged("The stored rooms"), std::ssize(cases));
}

} // namespace
