/*
 * Draws random rewards and claims them through a cloud function, changing the profile only after
 * that function has succeeded. A claim passes from OnClaimClick, by way of a rewarded ad if one
 * was chosen, to Claim, and ends in OnGranted or OnNotGranted. The flag set at the start bars a
 * second claim in between. Both endings clear it before they raise their event, so a listener may
 * start the next claim at once.
 */
#include "Scripts/Game/Managers/ProgressRewardManager.h"

#include "Engine/Localization.h"
#include "Engine/Random.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

#include <algorithm>

using namespace Engine;
using namespace Game::Constants::AppConstants;
using namespace Game::ServerSettings;
using Varnholt::DIContainer::Service;

namespace Game::Managers {

namespace {

constexpr std::array kCurrencies{kBombCurrencyId, kHintCurrencyId, kFinishColorCurrencyId, kCoinCurrencyId};
constexpr int kCurrencyCount = std::ssize(kCurrencies);

} // namespace

ProgressRewardManager::ProgressRewardManager() : _serverRequestManager(Service<ServerRequestManager>()) {}

// Only the exact percentages count: 50 gives 2 but 51 gives 0, so pass the milestone itself and
// not the current progress.
int ProgressRewardManager::GetRewardsAmount(int progress) {
    switch (progress) {
    case 25:
        return 1;
    case 50:
    case 75:
        return 2;
    case 100:
        return 3;
    default:
        return 0;
    }
}

RewardSet ProgressRewardManager::GetRandomCurrencyId(int count) {
    RewardSet rewards;
    // A currency drawn twice is thrown away and drawn again. The cap lets the loop end: a count of
    // 5 could never be met by four distinct currencies. A count of zero or less gives an empty
    // set.
    while (std::ssize(rewards) < std::min(count, kCurrencyCount)) {
        const std::string code = kCurrencies.at(Random::Between(0, kCurrencyCount - 1));
        if (std::ranges::find(rewards, code, &RewardItemData::Type) == rewards.end()) {
            rewards.push_back({code, GetRandomCurrencyValue(code)});
        }
    }
    return rewards;
}

int ProgressRewardManager::GetRandomCurrencyValue(const std::string& code) {
    if (code == kBombCurrencyId || code == kHintCurrencyId || code == kFinishColorCurrencyId) {
        return Random::Between(1, 2);
    }
    return code == kCoinCurrencyId ? Random::Between(5, 9) : 0;
}

bool ProgressRewardManager::OnClaimClick(const RewardSet& rewards, bool forAds, int /*progress*/) {
    // Sets the flag and learns its former value in one step. A second tap while the ad or the
    // request is pending gets false and raises no event of its own.
    if (std::exchange(_isClaiming, true)) {
        return false;
    }
    if (forAds) {
        ServiceLocator::Instance()->ShowRewardedAd([this, rewards] { Claim(rewards, true); },
                                                   [this] { OnNotGranted(); });
    } else {
        Claim(rewards, false);
    }
    return true;
}

void ProgressRewardManager::Claim(const RewardSet& rewards, bool forAds) {
    // The function receives the amounts as drawn, with forAds beside them, so the doubling is not
    // yet in the numbers sent.
    _serverRequestManager.CallExecuteCloudFunction(
        CloudScriptFunction::ClaimProgressRewardsHandler,
        [this, rewards, forAds](const Backend::Result&) { OnGranted(rewards, forAds); },
        ProgressRewardsClaimData{rewards, forAds},
        [this](const Backend::Error&) {
            Windows::NotificationPanel::ShowToast(Localization::Translate("progress_claim_failed"));
            OnNotGranted();
        });
}

void ProgressRewardManager::OnGranted(const RewardSet& rewards, bool forAds) {
    _isClaiming = false;
    auto& records = Service<Varnholt::DataHolder::DataHolderManager>();
    const auto profile = records.GetData<PlayerProfile>();
    for (const RewardItemData& reward : rewards) {
        // With a video, a drawn amount of 2 adds 4 to the profile, while the event below still
        // carries 2. A listener that shows the total has to apply kVideoFactor itself.
        profile->AddCurrency(reward.Type, forAds ? reward.Amount * kVideoFactor : reward.Amount);
    }
    records.SetData(profile);
    EventOnRewardClaimed(rewards, forAds);
}

void ProgressRewardManager::OnNotGranted() {
    _isClaiming = false;
    EventOnClaimFailed();
}

} // namespace Game::Managers
