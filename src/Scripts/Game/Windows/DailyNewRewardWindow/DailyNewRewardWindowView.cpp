/*
 * Lets the player open one box and then claim its gift. A box click reaches OnItemClick, which
 * updates the whole row and puts the claim buttons on offer; either button goes through
 * RequestClaim to the controller.
 */
#include "Scripts/Game/Windows/DailyNewRewardWindow/DailyNewRewardWindowView.h"

#include <algorithm>

using namespace Engine;

namespace Game::Windows::DailyNewRewardWindow {

static const bool kRegistered = RegisterComponent<DailyNewRewardWindowView>("DailyNewRewardWindowView");

void DailyNewRewardWindowView::Bind(Fields& fields) {
    fields.Get("claimButtons", _claimButtons);
    fields.Get("claimButton", _claimButton);
    fields.Get("claimAdsButton", _claimAdsButton);
    fields.Get("items", _items);

    std::vector<Value> icons;
    fields.Get("rewardIcons", icons);
    for (const Value& entry : icons) {
        _rewardIcons.push_back({entry["id"].As<std::string>(), entry["icon"].As<Sprite>(), entry["color"].As<Color>()});
    }
}

void DailyNewRewardWindowView::SetModel() {
    _claimButton.OnClick().Add(this, &DailyNewRewardWindowView::OnClaimClick);
    _claimAdsButton.OnClick().Add(this, &DailyNewRewardWindowView::OnClaimAdsClick);
    for (const auto& item : _items) {
        item->EventOnGiftClick.Add(this, &DailyNewRewardWindowView::OnItemClick);
    }
}

void DailyNewRewardWindowView::OnItemClick(int index) {
    const auto match = std::ranges::find(_rewardIcons, _model->Reward.Type, &RewardIcon::Id);
    // A currency without an entry gets a default look, and the box still opens with its amount.
    const RewardIcon look = match == _rewardIcons.end() ? RewardIcon() : *match;
    // The index a box reports must equal its place in _items, or another box would open.
    for (int i = 0; i < std::ssize(_items); ++i) {
        _items[i]->UpdateReward(look.Icon, look.Color, _model->Reward.Amount, i == index);
    }
    OfferClaim();
}

void DailyNewRewardWindowView::RequestClaim(bool forAds) {
    // Waiting comes first, so a handler that offers the claim again at once is not overridden.
    _claimButtons.Wait();
    EventOnClaimClick(forAds);
}

} // namespace Game::Windows::DailyNewRewardWindow
