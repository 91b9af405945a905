#pragma once

#include "Engine/Clock.h"
#include "Scripts/Game/Windows/Ranking/RankingView.h"
#include "Scripts/Game/Windows/TourneyWindow/TourneyItemView.h"

namespace Game::Windows::TourneyWindow {

struct TourneyWindowModel : RankingModel {
    /// Those on the podium. The list holds the others.
    std::vector<Backend::LeaderboardEntry> Winners;
    ServerSettings::TourneyRewardsDictionary Rewards;
};

class TourneyWindowView : public RankingView<TourneyWindowModel, TourneyItemView> {
public:
    void UpdateTimer(Engine::TimeSpan left);

    /// The two largest units of the time, on a line of their own; nothing once it has run out.
    static std::optional<std::string> UpdateCountdown(Engine::TimeSpan left);

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void FillRow(TourneyItemView& row, const Backend::LeaderboardEntry& entry) const override;
    TourneyItemModel GetTourneyItemModel(const Backend::LeaderboardEntry& entry,
                                         std::vector<ServerSettings::Reward> rewards) const;

    std::vector<Engine::Ref<TourneyItemView>> _winners;
    Engine::Text _timerText;
};

} // namespace Game::Windows::TourneyWindow
