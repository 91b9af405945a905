/*
 * Holds what the panel shows, and turns the clicks on its two buttons into one event with the
 * player's choice and the milestone. The paying is left to whoever listens. After a click the
 * buttons wait until OfferClaim is called; SetModel makes the first such call itself.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Scripts/Game/Common/ClaimButtons.h"
#include "Scripts/Game/Managers/ProgressRewardManager.h"
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardView.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::ProgressRewardPanel {

struct ProgressRewardPanelModel : Varnholt::MVC::Model {
    int ProgressPercent = 0;
    Managers::RewardSet Rewards;
};

class ProgressRewardPanelView : public Varnholt::MVC::ModuleView<ProgressRewardPanelModel> {
public:
    /// With whether the player wants the rewards doubled for a video, and the milestone.
    Engine::Event<bool, int> EventOnClaimClick;

    // Ends the waiting that RequestClaim starts, so a claim that came to nothing can be tried
    // again.
    void OfferClaim() { _claimButtons.Offer(); }

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;

    void OnClaimClick() { RequestClaim(false); }
    void OnClaimForAdsClick() { RequestClaim(true); }
    void RequestClaim(bool forAds);

    Engine::Text _title;
    std::vector<Engine::Ref<ProgressRewardView>> _items;
    Common::ClaimButtons _claimButtons;
    Engine::Button _claimButton;
    Engine::Button _adsButton;
};

} // namespace Game::Windows::ProgressRewardPanel
