#pragma once

#include "Varnholt/CrossPromo/CrossPromoData.h"
#include "Varnholt/DataHolder/BaseData.h"

#include <map>
#include <string>
#include <vector>

/// The game's configuration, as the backend's title data gives it. A field's name is its JSON key. From the end of
/// loading the data holder has each stored record: one whose document was missing or faulty is empty, never null.
namespace Game::ServerSettings {

struct GeneralGameSettings : Varnholt::DataHolder::BaseData {
    std::string VersionIos;
    std::string VersionAndroid;
    bool ShowPrice = false;
    float SwipeSpeed = 0;
    bool TourneyAvailable = false;
};

/// For an ad network to read. The built-in video needs none.
struct AdsSettings : Varnholt::DataHolder::BaseData {
    std::string RewardedUnitId;
};

struct CategoryData {
    int Id = 0;
    int OrderId = 0;
    /// A localization term.
    std::string Name;
    /// Pattern ids.
    std::vector<int> Items;
};

struct Categories : Varnholt::DataHolder::BaseData {
    /// By ascending OrderId.
    std::vector<ServerSettings::CategoryData> CategoryData;
};

struct Book {
    int Id = 0;
    int OrderId = 0;
    int PreviewId = 0;
    std::string Name;
    std::vector<int> ImageIds;
};

struct BooksList : Varnholt::DataHolder::BaseData {
    std::vector<Book> Books;
};

/// A document with any other value is faulty, so a Type may index a list of three icons.
enum class RewardType { Bomb = 0, Hint = 1, MagicWand = 2 };

struct Reward {
    RewardType Type = RewardType::Bomb;
    int Amount = 0;
};

struct LevelUpReward {
    int Level = 0;
    std::vector<Reward> Rewards;
};

struct LevelUpRewards {
    std::vector<LevelUpReward> Rewards;
};

struct TourneyReward {
    int Place = 0;
    std::vector<Reward> Rewards;
};

struct TourneyRewards {
    std::vector<TourneyReward> Rewards;
};

struct RewardsDictionary : Varnholt::DataHolder::BaseData {
    std::map<int, std::vector<Reward>> Rewards;

    /// Empty for a key that has none.
    std::vector<Reward> RewardsFor(int key) const;
};

/// By level.
struct LevelUpRewardsDictionary : RewardsDictionary {};

/// By place, counted from 1.
struct TourneyRewardsDictionary : RewardsDictionary {};

/// Handed to the cross-promotion component, and not stored.
struct CrossPromoSettings : Varnholt::DataHolder::BaseData {
    std::vector<CrossPromo::CrossPromoData> CrossPromoDatas;
};

// Each throws for a faulty document. An absent key leaves its field as it starts, and an unknown one is ignored.
GeneralGameSettings ParseGeneralGameSettings(const std::string& json);
AdsSettings ParseAdsSettings(const std::string& json);
Categories ParseCategories(const std::string& json);
BooksList ParseBooksList(const std::string& json);
LevelUpRewardsDictionary ParseLevelUpRewards(const std::string& json);
TourneyRewardsDictionary ParseTourneyRewards(const std::string& json);
CrossPromoSettings ParseCrossPromoSettings(const std::string& json);

} // namespace Game::ServerSettings
