/*
 * Fills one tourney entry, leaving the ranking part to the base class and adding the highlight and
 * the rewards.
 */
#include "Scripts/Game/Windows/TourneyWindow/TourneyItemView.h"

using namespace Engine;

namespace Game::Windows::TourneyWindow {

static const bool kRegistered = RegisterComponent<TourneyItemView>("TourneyItemView");

void TourneyItemView::Bind(Fields& fields) {
    RankingItemView::Bind(fields);
    // Icons are required only where reward cells were found, so a list row can be bound without
    // either.
    if (fields.GetOptional("rewardViews", _rewardViews)) {
        fields.Get("rewardIcons", _rewardIcons);
    }
    fields.GetOptional("activeVfx", _activeVfx);
}

void TourneyItemView::SetData(const TourneyItemModel& model) {
    ShowEntry(model.Place, model.Score, model.Avatar, model.PlayerName, model.IsActive);
    _activeVfx.SetActive(model.IsActive);
    ShowRewards(_rewardViews, _rewardIcons, model.Rewards, false);
}

} // namespace Game::Windows::TourneyWindow
