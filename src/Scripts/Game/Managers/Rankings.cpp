/*
 * Reads a ranking in one or two requests: first the top entries, then the player's own entry if
 * the top does not contain it. Should either request fail, the caller gets no ranking at all
 * rather than a partial one.
 */
#include "Scripts/Game/Managers/Rankings.h"

#include "Scripts/Game/Commands/AwaitedCall.h"
#include "Scripts/Game/ServiceLocator.h"

#include <algorithm>

namespace Game::Managers {

constexpr int kRankingSize = 21;

// The name is taken by value because it is used again after the first await, when the caller's
// string may be gone.
Engine::Task<std::optional<Ranking>> ReadRanking(std::string statistic) {
    const auto top = co_await ReadLeaderboard(statistic);
    if (!top) {
        co_return std::nullopt;
    }
    Ranking ranking{.Entries = top->Entries};
    if (std::ranges::count(top->Entries, ServiceLocator::Instance()->UserId, &Backend::LeaderboardEntry::PlayerId)) {
        co_return ranking;
    }

    const auto around = co_await ReadLeaderboardAroundPlayer(statistic);
    if (!around) {
        co_return std::nullopt;
    }
    // An empty answer is not a failure: the ranking is still returned, with PlayerEntry unset.
    if (!around->Entries.empty()) {
        ranking.PlayerEntry = around->Entries.front();
    }
    co_return ranking;
}

LeaderboardRead ReadLeaderboard(const std::string& statistic) {
    const Commands::AwaitedCall<Backend::LeaderboardResult> call;
    Backend::Client::Current().GetLeaderboard({.Statistic = statistic, .Start = 0, .Count = kRankingSize},
                                              call.OnSuccess, call.OnFailure);
    return call.Answer;
}

LeaderboardRead ReadLeaderboardAroundPlayer(const std::string& statistic) {
    const Commands::AwaitedCall<Backend::LeaderboardResult> call;
    Backend::Client::Current().GetLeaderboardAroundPlayer({.Statistic = statistic, .Count = 1}, call.OnSuccess,
                                                          call.OnFailure);
    return call.Answer;
}

} // namespace Game::Managers
