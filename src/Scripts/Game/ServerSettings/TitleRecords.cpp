/*
 * Parses the title data's JSON into typed records. Each public parser hands its text to
 * JsonReader, which fills the record through the matching Read function; records that hold other
 * records rely on the Read functions of those. The two reward documents are then turned from lists
 * into dictionaries, keyed by level or by place. Content that breaks a rule checked here is
 * reported by an exception.
 */
#include "Scripts/Game/ServerSettings/TitleRecords.h"

#include "Backend/Protocol/JsonReader.h"
#include "Engine/Format.h"

#include <algorithm>

// JsonReader finds a record's reader in the record's namespace. These are static rather than in an unnamed namespace,
// where it would not find them.

namespace CrossPromo {

static void Read(Backend::JsonReader json, CrossPromoData& record) {
    json.Get("Enabled", record.Enabled);
    json.Get("VideoUrl", record.VideoUrl);
    json.Get("BannerUrl", record.BannerUrl);
    json.Get("IconUrl", record.IconUrl);
    json.Get("GameName", record.GameName);
    json.Get("StoreLinkAndroid", record.StoreLinkAndroid);
    json.Get("StoreLinkIos", record.StoreLinkIos);
}

} // namespace CrossPromo

namespace Game::ServerSettings {

using Backend::JsonReader;

static void Read(JsonReader json, GeneralGameSettings& record) {
    json.Get("VersionIos", record.VersionIos);
    json.Get("VersionAndroid", record.VersionAndroid);
    json.Get("ShowPrice", record.ShowPrice);
    json.Get("SwipeSpeed", record.SwipeSpeed);
    // TourneyManager::Init starts no countdown unless this is true.
    json.Get("TourneyAvailable", record.TourneyAvailable);
}

static void Read(JsonReader json, AdsSettings& record) {
    json.Get("RewardedUnitId", record.RewardedUnitId);
}

static void Read(JsonReader json, CategoryData& record) {
    json.Get("Id", record.Id);
    json.Get("OrderId", record.OrderId);
    json.Get("Name", record.Name);
    json.Get("Items", record.Items);
}

static void Read(JsonReader json, Categories& record) {
    // Each element of the list is read by the reader for CategoryData above.
    json.Get("CategoryData", record.CategoryData);
}

static void Read(JsonReader json, Book& record) {
    json.Get("Id", record.Id);
    json.Get("OrderId", record.OrderId);
    json.Get("PreviewId", record.PreviewId);
    json.Get("Name", record.Name);
    json.Get("ImageIds", record.ImageIds);
}

static void Read(JsonReader json, BooksList& record) {
    json.Get("Books", record.Books);
}

static void Read(JsonReader json, Reward& record) {
    int type = 0;
    json.Get("Type", type);
    // The number is checked before the cast, so that none outside these bounds becomes a
    // RewardType. A type added below Bomb or above MagicWand is refused until the bounds are
    // changed too.
    if (type < static_cast<int>(RewardType::Bomb) || type > static_cast<int>(RewardType::MagicWand)) {
        throw std::invalid_argument(Engine::Format("{0} is no type of reward", type));
    }
    record.Type = static_cast<RewardType>(type);
    json.Get("Amount", record.Amount);
}

static void Read(JsonReader json, LevelUpReward& record) {
    json.Get("Level", record.Level);
    json.Get("Rewards", record.Rewards);
}

static void Read(JsonReader json, LevelUpRewards& record) {
    json.Get("Rewards", record.Rewards);
}

static void Read(JsonReader json, TourneyReward& record) {
    // Becomes the key in the dictionary, as Level does for the level rewards.
    json.Get("Place", record.Place);
    json.Get("Rewards", record.Rewards);
}

static void Read(JsonReader json, TourneyRewards& record) {
    json.Get("Rewards", record.Rewards);
}

static void Read(JsonReader json, CrossPromoSettings& record) {
    json.Get("CrossPromoDatas", record.CrossPromoDatas);
}

// Turns a document's list of rewards into a dictionary. Entries for levels 2 and 3 give two keys,
// while a second entry for level 2 throws, so that neither entry silently wins.
template <class Dictionary, class Document>
static Dictionary ParseDictionary(const std::string& json) {
    Dictionary dictionary;
    const auto document = JsonReader::Parse<Document>(json);
    // The binding takes the members in the order of their declaration, so LevelUpReward and
    // TourneyReward must each have just two, the key first and the rewards second.
    for (const auto& [key, rewards] : document.Rewards) {
        if (!dictionary.Rewards.emplace(key, rewards).second) {
            throw std::invalid_argument(Engine::Format("the rewards for {0} are listed twice", key));
        }
    }
    return dictionary;
}

// A level or place without an entry gives an empty list, so callers need not check for the key
// first. The list is a copy, which the caller may change without touching the dictionary.
std::vector<Reward> RewardsDictionary::RewardsFor(int key) const {
    const auto found = Rewards.find(key);
    return found == Rewards.end() ? std::vector<Reward>() : found->second;
}

// Nothing is caught here or in the parsers below, so an exception from the reading reaches the
// caller.
GeneralGameSettings ParseGeneralGameSettings(const std::string& json) {
    return JsonReader::Parse<GeneralGameSettings>(json);
}

AdsSettings ParseAdsSettings(const std::string& json) {
    return JsonReader::Parse<AdsSettings>(json);
}

Categories ParseCategories(const std::string& json) {
    auto categories = JsonReader::Parse<Categories>(json);
    // Categories with the same OrderId keep their listed order: with the OrderIds 2, 1, 1, the two
    // with 1 come first, in the order in which they were listed.
    std::ranges::stable_sort(categories.CategoryData, {}, &CategoryData::OrderId);
    return categories;
}

BooksList ParseBooksList(const std::string& json) {
    return JsonReader::Parse<BooksList>(json);
}

LevelUpRewardsDictionary ParseLevelUpRewards(const std::string& json) {
    return ParseDictionary<LevelUpRewardsDictionary, LevelUpRewards>(json);
}

TourneyRewardsDictionary ParseTourneyRewards(const std::string& json) {
    return ParseDictionary<TourneyRewardsDictionary, TourneyRewards>(json);
}

CrossPromoSettings ParseCrossPromoSettings(const std::string& json) {
    auto settings = JsonReader::Parse<CrossPromoSettings>(json);
    // An empty list is refused here, so settings that are returned hold at least one game and a
    // caller may take the first without a check.
    if (settings.CrossPromoDatas.empty()) {
        throw std::invalid_argument("it lists no game");
    }
    return settings;
}

} // namespace Game::ServerSettings
