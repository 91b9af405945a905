#pragma once

#include "Engine/Event.h"
#include "Scripts/Game/ServerSettings/CloudScriptFunction.h"

namespace Game::Managers {

class ServerRequestManager;

/// What watching a video multiplies a reward by.
inline constexpr int kVideoFactor = 2;

/// Distinct currencies with their amounts, in the order drawn.
using RewardSet = std::vector<ServerSettings::RewardItemData>;

/// Draws and claims the rewards for a pattern's milestones and for a finished room.
///
/// This is the one place that adds a claimed reward to the profile, so that it arrives exactly once whichever screens
/// are open. Listeners add nothing.
class ProgressRewardManager {
public:
    ProgressRewardManager();

    /// With the amounts as drawn, and whether a video doubled them. The profile has been changed and stored by then.
    Engine::Event<const RewardSet&, bool> EventOnRewardClaimed;
    /// Nothing was granted, and the claim may be made again: the video was closed early, or the call failed, which a
    /// toast has told the player.
    Engine::Event<> EventOnClaimFailed;

    /// How many rewards the milestone at this percentage brings.
    static int GetRewardsAmount(int progress);
    /// At most four.
    static RewardSet GetRandomCurrencyId(int count);
    static int GetRandomCurrencyValue(const std::string& code);

    /// Ends in exactly one of the two events. While another claim is under way it does nothing and gives false.
    bool OnClaimClick(const RewardSet& rewards, bool forAds, int progress);

private:
    void Claim(const RewardSet& rewards, bool forAds);
    void OnGranted(const RewardSet& rewards, bool forAds);
    void OnNotGranted();

    ServerRequestManager& _serverRequestManager;
    bool _isClaiming = false;
};

} // namespace Game::Managers
