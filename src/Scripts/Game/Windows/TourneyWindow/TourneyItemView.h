#pragma once

#include "Scripts/Game/Windows/LevelUpPanel/LevelUpRewardView.h"
#include "Scripts/Game/Windows/Ranking/RankingItemView.h"

namespace Game::Windows::TourneyWindow {

struct TourneyItemModel {
    /// Counted from 0.
    int Place = 0;
    int Score = 0;
    Engine::Sprite Avatar;
    std::string PlayerName;
    /// True for the player's own entry.
    bool IsActive = false;
    std::vector<ServerSettings::Reward> Rewards;
};

/// A step of the podium, or a row of the list, which has neither reward cells nor a highlight effect.
class TourneyItemView : public RankingItemView {
public:
    void SetData(const TourneyItemModel& model);

private:
    void Bind(Engine::Fields& fields) override;

    LevelUpPanel::RewardCells _rewardViews;
    std::vector<Engine::Sprite> _rewardIcons;
    Engine::Object _activeVfx;
};

} // namespace Game::Windows::TourneyWindow
