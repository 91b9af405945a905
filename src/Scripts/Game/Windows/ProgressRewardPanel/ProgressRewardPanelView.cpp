/*
 * Fills the panel from its model: the title takes the milestone, and a reward whose currency code
 * matches a cell switches that cell on and gives it the amount. Both buttons end in RequestClaim
 * and differ only in the flag they pass.
 */
#include "Scripts/Game/Windows/ProgressRewardPanel/ProgressRewardPanelView.h"

#include "Engine/Format.h"
#include "Scripts/Localization/ScriptLocalization.h"

using namespace Engine;

namespace Game::Windows::ProgressRewardPanel {

static const bool kRegistered = RegisterComponent<ProgressRewardPanelView>("ProgressRewardPanelView");

void ProgressRewardPanelView::Bind(Fields& fields) {
    fields.Get("title", _title);
    fields.Get("items", _items);
    fields.Get("claimButtons", _claimButtons);
    fields.Get("claimButton", _claimButton);
    fields.Get("adsButton", _adsButton);
}

void ProgressRewardPanelView::SetModel() {
    _title.SetText(Format(ScriptLocalization::progress_reward_title(), _model->ProgressPercent));
    // A cell without a matching reward is left as it was, so only the cells for the rewards at
    // hand are switched on here.
    for (const auto& item : _items) {
        for (const auto& [code, amount] : _model->Rewards) {
            if (code == item->CurrencyType()) {
                item->GetObject().SetActive(true);
                item->SetAmount(amount);
            }
        }
    }
    _claimButton.OnClick().Add(this, &ProgressRewardPanelView::OnClaimClick);
    _adsButton.OnClick().Add(this, &ProgressRewardPanelView::OnClaimForAdsClick);
    OfferClaim();
}

void ProgressRewardPanelView::RequestClaim(bool forAds) {
    // The waiting starts before the event goes out, so a listener that calls OfferClaim at once
    // still has the last word.
    _claimButtons.Wait();
    EventOnClaimClick(forAds, _model->ProgressPercent);
}

} // namespace Game::Windows::ProgressRewardPanel
