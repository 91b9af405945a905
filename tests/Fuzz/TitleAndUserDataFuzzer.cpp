/*
 * Feeds text to the parsers of title and user data, and checks what the game relies on in their
 * results. The first byte of an input selects an entry of kDocuments, and the rest is the text for
 * that entry's reader. Some parsers may refuse a text by throwing, and those run inside Accepted.
 * The others must return something usable for every text, so they are called bare and an exception
 * counts as a finding.
 */
#include "Fuzz/Fuzzer.h"
#include "Scripts/Game/ServerSettings/Avatar.h"
#include "Scripts/Game/ServerSettings/CloudScriptFunction.h"
#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"
#include "Scripts/Game/ServerSettings/RoomData.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"

#include <algorithm>

using namespace Game::ServerSettings;
using Fuzz::Accepted;
using Fuzz::Require;

namespace {

// Any std::exception counts as a refusal here. The result is dropped, so only crashes and
// exceptions of other kinds are found.
template <auto Parse>
void MayRefuse(const std::string& text) {
    Accepted([&] { return Parse(text); });
}

template <auto Parse>
void NeverThrows(const std::string& text) {
    Parse(text);
}

// The seed lists OrderId 2 before -1, so the parser has to sort the categories and cannot rely on
// their order in the text.
void ReadCategories(const std::string& text) {
    const auto categories = Accepted([&] { return ParseCategories(text); });
    Require(!categories || std::ranges::is_sorted(categories->CategoryData, {}, &CategoryData::OrderId));
}

// The type comes from the text as a number, which could lie outside the enumeration. An accepted
// table must hold only known types.
template <auto Parse>
void ReadRewards(const std::string& text) {
    if (const auto table = Accepted([&] { return Parse(text); })) {
        for (const auto& [key, rewards] : table->Rewards) {
            for (const Reward& reward : rewards) {
                Require(reward.Type >= RewardType::Bomb && reward.Type <= RewardType::MagicWand);
            }
        }
    }
}

// Must cope with every text, and what it made of the text must survive being written and read
// again.
void ReadPatternsOwned(const std::string& text) {
    const PatternsOwnedData owned = ParsePatternsOwned(text);
    Require(ParsePatternsOwned(ToJson(owned)).PatternsOwned == owned.PatternsOwned);
}

// Even a useless text must give at least one room, and storing the rooms must not change them.
void ReadRooms(const std::string& text) {
    const RoomData data = ParseRoomData(text);
    Require(!data.Rooms.empty() && ParseRoomData(ToJson(data)).Rooms == data.Rooms);
    for (int id = 0; const Room& room : data.Rooms) {
        // The id is compared first, so the template looked up is the room's own. More rooms than
        // there are templates make at() throw, which is a finding too.
        Require(room.RoomId == id && room.ItemIdToUnlock >= 0 && room.ItemIdToUnlock < kRoomTemplates.at(id).ItemCount);
        // Increments id for the next round and lets only the last room be unfinished. With two
        // rooms, room 0 gives 1 == 2, so it must be completed, while room 1 gives 2 == 2 and may
        // be either.
        Require(++id == std::ssize(data.Rooms) || room.Completed);
    }
}

// A text that is no avatar must still give an id within the range.
void ReadAvatar(const std::string& text) {
    const int id = ParseAvatarId(text);
    Require(id >= 0 && id < kAvatarCount);
}

struct Document {
    void (*Read)(const std::string& text);
    const char* Seed;
};

/// The first byte of an input picks one of these.
constexpr Document kDocuments[] = {
    {MayRefuse<ParseGeneralGameSettings>,
     R"({"VersionIos":"1","VersionAndroid":"1.0.0","ShowPrice":false,"SwipeSpeed":0.5,"TourneyAvailable":true})"},
    {MayRefuse<ParseAdsSettings>, R"({"RewardedUnitId":"a"})"},
    {MayRefuse<ParseBooksList>, R"({"Books":[{"Id":1,"OrderId":2,"PreviewId":3,"Name":"b","ImageIds":[3,4]},{}]})"},
    {MayRefuse<ParseCrossPromoSettings>, R"({"CrossPromoDatas":[{"Enabled":true,"VideoUrl":"v","GameName":"g"}]})"},
    {ReadCategories, R"({"CategoryData":[{"Id":1,"OrderId":2,"Name":"c","Items":[1,2]},{"OrderId":-1}]})"},
    {ReadRewards<ParseLevelUpRewards>, R"({"Rewards":[{"Level":2,"Rewards":[{"Type":0,"Amount":1}]},{"Level":3}]})"},
    {ReadRewards<ParseTourneyRewards>, R"({"Rewards":[{"Place":1,"Rewards":[{"Type":2,"Amount":5}]},{"Place":2}]})"},
    {ReadPatternsOwned, R"({"PatternsOwned":[1,2147483647]})"},
    {ReadRooms, R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":30,"Completed":true},{"RoomId":5,"ItemIdToUnlock":16}]})"},
    {ReadAvatar, "13"},
    {NeverThrows<ParsePatternCompleteResult>,
     R"({"levelUp":true,"newLevel":2,"newExperience":0,"experienceForNextLevel":150,"patternsCompleted":1})"},
    {NeverThrows<ParseGrantedCurrency>, R"({"grantedCurrency":[{"Currency":"BM","Amount":2}]})"},
};

} // namespace

std::vector<std::string> Fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const Document& document : kDocuments) {
        // The number of seeds so far is the index of the document, so each seed starts with the
        // byte that selects its own reader.
        seeds.push_back(static_cast<char>(seeds.size()) + std::string(document.Seed));
    }
    return seeds;
}

void Fuzz::Run(const std::string& input) {
    if (!input.empty()) {
        // The cast keeps bytes above 127 from becoming negative indexes. The remainder makes every
        // byte valid: with 12 documents, 13 selects the one at index 1.
        kDocuments[static_cast<unsigned char>(input[0]) % std::size(kDocuments)].Read(input.substr(1));
    }
}
