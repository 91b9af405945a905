/*
 * Takes backend answers apart into the player profile, the title records and the ServiceLocator.
 * The account answer has to be handled first, because it creates the profile that the statistics,
 * user data and inventory commands fetch and fill. For an account without a name, two further
 * backend calls run before that profile exists. The error command stands apart: it only logs.
 */
#include "Scripts/Game/Commands/ResultCommands.h"

#include "Backend/Client/Client.h"
#include "Engine/Format.h"
#include "Engine/Random.h"
#include "Scripts/Game/Commands/BackendErrors.h"
#include "Scripts/Game/Managers/TimerManager.h"
#include "Scripts/Game/ServerSettings/Avatar.h"
#include "Scripts/Game/ServerSettings/BackendKeys.h"
#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Varnholt/CrossPromo/CrossPromoComponent.h"
#include "Varnholt/InternetConnection/InternetConnectionComponent.h"

#include <algorithm>

using namespace Engine;
using namespace Game::ServerSettings;

namespace Game::Commands {

namespace {

constexpr int kExperienceForSecondLevel = 100;

using Documents = std::map<std::string, std::string>;

// Comes last on each successful path, so that the next loading step finds the records already
// written.
void Signal() {
    ServiceLocator::Instance()->RequestReceived();
}

/// The account step runs only during loading, which cannot go on without it.
void FailAccountStep(const Backend::Error& error) {
    LogBackendError(error);
    Varnholt::InternetConnection::InternetConnectionComponent::ShowPopup();
}

// The fallback takes no part in deducing Value, which comes from the map alone. A literal such as
// "False" therefore converts to std::string.
template <class Value>
Value ValueOr(const std::map<std::string, Value>& values, const char* key, std::type_identity_t<Value> fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

template <class Record>
std::shared_ptr<Record> ReadTitleDocument(const Documents& documents, const char* key,
                                          Record (*parse)(const std::string&)) {
    // A missing key and a parser that throws both lead to the default record below, so the result
    // is never null.
    try {
        if (documents.contains(key)) {
            return std::make_shared<Record>(parse(documents.at(key)));
        }
    } catch (const std::exception& error) {
        Log::Error(Format("The title data {0} is faulty: {1}", key, error.what()));
    }
    return std::make_shared<Record>();
}

// Accepts "True" and "TRUE" alike. Any text other than the two words throws, so damaged data does
// not pass for false.
bool ParseFlag(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text != "true" && text != "false") {
        throw std::invalid_argument("A flag in the user data is neither True nor False");
    }
    return text == "true";
}

} // namespace

void GetAccountInfoResultCommand::Execute(const Backend::GetAccountInfoResult& data) {
    // An empty display name is what marks an account as new.
    if (data.Account.DisplayName.empty()) {
        NameNewPlayer(data.Account);
    } else {
        CreateProfile(data.Account, data.Account.DisplayName, ParseAvatarId(data.Account.Avatar));
    }
}

// Chains its steps through the success handlers: the name is updated, then the avatar, and then
// the profile is created with the same two values. If either update fails, no profile is created
// and no signal is raised.
void GetAccountInfoResultCommand::NameNewPlayer(const Backend::AccountInfo& account) {
    const std::string name = Format("Player_{0}", Random::Between(1000, 9999));
    const int avatarId = Random::Between(0, kAvatarCount - 1);

    // The handlers capture the account, name and avatar by value, because they may run after this
    // method has returned. The command itself is captured by pointer and has to outlive both
    // calls.
    const auto createProfile = [=, this](const Backend::Result&) { CreateProfile(account, name, avatarId); };
    const auto updateAvatar = [=](const Backend::Result&) {
        Backend::Client::Current().UpdateAvatar({std::to_string(avatarId)}, createProfile, FailAccountStep);
    };
    Backend::Client::Current().UpdateDisplayName({name}, updateAvatar, FailAccountStep);
}

// Name and avatar are passed separately because a new player's account data was read before the
// updates and still holds the empty name.
void GetAccountInfoResultCommand::CreateProfile(const Backend::AccountInfo& account, const std::string& name,
                                                int avatarId) {
    const auto profile = std::make_shared<PlayerProfile>();
    profile->UserAccountInfo = account;
    profile->PlayerName = name;
    profile->AvatarId = avatarId;
    _dataHolderManager.SetData(profile);
    ServiceLocator::Instance()->UserId = account.PlayerId;
    Signal();
}

void GetTimeResultCommand::Execute(const Backend::GetTimeResult& data) {
    // Set before Init, so that the timer manager can already read the server's time there.
    ServiceLocator::Instance()->ServerTime = DateTime(std::chrono::seconds(data.Time));
    Varnholt::DIContainer::Service<Managers::TimerManager>().Init();
    Signal();
}

void GetPlayerStatisticsResultCommand::Execute(const Backend::GetStatisticsResult& data) {
    PlayerProfile& profile = *_dataHolderManager.GetData<PlayerProfile>();
    // A statistic that the answer lacks leaves its field as it was.
    const auto take = [&](const char* name, int& field) { field = ValueOr(data.Statistics, name, field); };

    // Without this reset, a missing level statistic would keep the profile's earlier level, and
    // the check for 0 below would not notice that it is missing.
    profile.CurrentLevel = 0;
    take(kPatternsCompletedStatistic, profile.PatternsCompleted);
    take(kCurrentExperienceStatistic, profile.CurrentExperience);
    take(kCurrentLevelStatistic, profile.CurrentLevel);
    take(kExperienceForNextLevelStatistic, profile.ExperienceForNextLevel);
    take(kHaveTourneyRewardsStatistic, profile.HaveTourneyRewards);
    // A missing or zero level becomes level 1 with 100 as the experience for the next level,
    // whatever value was read for that field just above.
    if (profile.CurrentLevel == 0) {
        profile.CurrentLevel = 1;
        profile.ExperienceForNextLevel = kExperienceForSecondLevel;
    }
    Signal();
}

void GetTitleDataResultCommand::Execute(const Backend::GetTitleDataResult& data) {
    _dataHolderManager.SetData(ReadTitleDocument(data.Data, kGeneralGameSettingsKey, ParseGeneralGameSettings));
    _dataHolderManager.SetData(ReadTitleDocument(data.Data, kCategoriesKey, ParseCategories));
    _dataHolderManager.SetData(ReadTitleDocument(data.Data, kAdsSettingsKey, ParseAdsSettings));
    _dataHolderManager.SetData(ReadTitleDocument(data.Data, kLevelUpRewardsKey, ParseLevelUpRewards));
    _dataHolderManager.SetData(ReadTitleDocument(data.Data, kTourneyRewardsKey, ParseTourneyRewards));
    _dataHolderManager.SetData(ReadTitleDocument(data.Data, kBooksListKey, ParseBooksList));

    // These settings go straight to their component and not into the data holder. Without the
    // document, Init gets the list of a default record.
    const auto crossPromo = ReadTitleDocument(data.Data, kCrossPromoSettingsKey, ParseCrossPromoSettings);
    ServiceLocator::Instance()->CrossPromoComponent->Init(crossPromo->CrossPromoDatas);
    Signal();
}

void GetUserDataResultCommand::Execute(const Backend::GetUserDataResult& data) {
    const auto profile = _dataHolderManager.GetData<PlayerProfile>();
    profile->PatternsOwned = ParsePatternsOwned(ValueOr(data.Data, kPatternsOwnedKey, "")).PatternsOwned;
    // An absent flag counts as "False", so the profile shows no daily reward.
    profile->HaveDailyReward = ParseFlag(ValueOr(data.Data, kIsRewardAvailableKey, "False"));
    // An absent entry replaces the rooms that the profile held with a default RoomData; they are
    // not kept.
    profile->RoomData = data.Data.contains(kRoomsDataKey) ? ParseRoomData(data.Data.at(kRoomsDataKey)) : RoomData();
    _dataHolderManager.SetData(profile);
    Signal();
}

void GetUserInventoryResultCommand::Execute(const Backend::GetInventoryResult& data) {
    const auto profile = _dataHolderManager.GetData<PlayerProfile>();
    profile->SetCurrencies(data.Currencies);
    _dataHolderManager.SetData(profile);
    Signal();
}

// Raises no signal, unlike the other commands, so an error handled here does not start the next
// loading step.
void BackendErrorCommand::Execute(const Backend::Error& data) {
    LogBackendError(data);
}

} // namespace Game::Commands
