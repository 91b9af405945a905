#pragma once

#include "Scripts/Game/Common/ClaimButtons.h"
#include "Scripts/Game/ServerSettings/CloudScriptFunction.h"
#include "Scripts/Game/Windows/DailyNewRewardWindow/DailyNewRewardItem.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::DailyNewRewardWindow {

struct DailyNewRewardWindowModel : Varnholt::MVC::Model {
    /// It is the same whichever box the player opens.
    ServerSettings::RewardItemData Reward;
};

struct RewardIcon {
    /// A currency code.
    std::string Id;
    Engine::Sprite Icon;
    Engine::Color Color;
};

class DailyNewRewardWindowView : public Varnholt::MVC::ModuleView<DailyNewRewardWindowModel> {
public:
    /// With true when the player wants the gift doubled for a video.
    Engine::Event<bool> EventOnClaimClick;

    void OfferClaim() { _claimButtons.Offer(); }

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;

    void OnItemClick(int index);
    void OnClaimClick() { RequestClaim(false); }
    void OnClaimAdsClick() { RequestClaim(true); }
    void RequestClaim(bool forAds);

    Common::ClaimButtons _claimButtons;
    Engine::Button _claimButton;
    Engine::Button _claimAdsButton;
    std::vector<Engine::Ref<DailyNewRewardItem>> _items;
    std::vector<RewardIcon> _rewardIcons;
};

} // namespace Game::Windows::DailyNewRewardWindow
