#pragma once

#include "Backend/Client/Results.h"
#include "Engine/Future.h"
#include "Scripts/Game/ServerSettings/BackendKeys.h"

/// Reads of the backend's leaderboards: kPatternsCompletedStatistic and kTourneyStatistic.
/// A read that fails is logged and gives nothing.
namespace Game::Managers {

struct Ranking {
    /// The first 21 in order. There may be none.
    std::vector<Backend::LeaderboardEntry> Entries;
    /// The player's own entry, only when it is not among them.
    std::optional<Backend::LeaderboardEntry> PlayerEntry;
};

/// All that a ranking window shows. Run it on the window, and the answer is dropped when the window has closed.
Engine::Task<std::optional<Ranking>> ReadRanking(std::string statistic);

using LeaderboardRead = Engine::Future<std::optional<Backend::LeaderboardResult>>;

/// The first 21.
LeaderboardRead ReadLeaderboard(const std::string& statistic);
/// The player's entry alone.
LeaderboardRead ReadLeaderboardAroundPlayer(const std::string& statistic);

} // namespace Game::Managers
