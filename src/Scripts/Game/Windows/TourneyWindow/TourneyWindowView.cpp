/*
 * Shows the standings of a tourney and its countdown. Podium steps are filled here with their
 * rewards, while list rows come through FillRow with none; both get their data from
 * GetTourneyItemModel, so place, avatar and highlight are derived alike. The time left arrives
 * separately through UpdateTimer.
 */
#include "Scripts/Game/Windows/TourneyWindow/TourneyWindowView.h"

#include "Engine/Format.h"
#include "Scripts/Localization/ScriptLocalization.h"

using namespace Engine;
using namespace std::chrono;
using Backend::LeaderboardEntry;

namespace Game::Windows::TourneyWindow {

static const bool kRegistered = RegisterComponent<TourneyWindowView>("TourneyWindowView");

void TourneyWindowView::Bind(Fields& fields) {
    RankingView::Bind(fields);
    fields.Get("winners", _winners);
    fields.Get("timerText", _timerText);
}

void TourneyWindowView::SetModel() {
    RankingView::SetModel();
    // The tourney may have been reset a moment ago, so the podium need not be full.
    for (std::size_t i = 0; i < _model->Winners.size(); ++i) {
        const LeaderboardEntry& entry = _model->Winners[i];
        // Only steps with a winner are switched on. The checked at() also guarantees that the
        // plain index on the next line is in range.
        _winners.at(i)->GetObject().SetActive(true);
        // Positions count from 0 but reward places from 1, so the winner at position 0 gets the
        // rewards of place 1.
        _winners[i]->SetData(GetTourneyItemModel(entry, _model->Rewards.RewardsFor(entry.Position + 1)));
    }
}

void TourneyWindowView::FillRow(TourneyItemView& row, const LeaderboardEntry& entry) const {
    row.SetData(GetTourneyItemModel(entry, {}));
}

TourneyItemModel TourneyWindowView::GetTourneyItemModel(const LeaderboardEntry& entry,
                                                        std::vector<ServerSettings::Reward> rewards) const {
    return {.Place = entry.Position,
            .Score = entry.Value,
            .Avatar = AvatarOf(entry),
            .PlayerName = entry.DisplayName,
            .IsActive = IsPlayer(entry),
            .Rewards = std::move(rewards)};
}

void TourneyWindowView::UpdateTimer(TimeSpan left) {
    const auto countdown = UpdateCountdown(left);
    _timerText.SetText(countdown ? Format(ScriptLocalization::ends_in(), *countdown) : "");
}

std::optional<std::string> TourneyWindowView::UpdateCountdown(TimeSpan left) {
    if (left <= TimeSpan::zero()) {
        return std::nullopt;
    }
    // The units are the same in every language.
    if (left >= days(1)) {
        // Both figures are rounded down: 29 h 59 min gives 1 day and 29 % 24 = 5 hours, and the
        // minutes are dropped.
        return Format("\n{0}д {1}ч", left / days(1), left / 1h % 24);
    }
    if (left >= 1h) {
        return Format("\n{0}ч {1}мин", left / 1h, left / 1min % 60);
    }
    // In the last minute the first figure is 0: 45 seconds give 0 and 45.
    return Format("\n{0}мин {1}сек", left / 1min, left / 1s % 60);
}

} // namespace Game::Windows::TourneyWindow
