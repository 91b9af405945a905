#pragma once

#include "Backend/Client/Results.h"
#include "Varnholt/MVC/Model.h"

namespace Game::Windows {

struct RankingModel : Varnholt::MVC::Model {
    /// The rows of the list, in order.
    std::vector<Backend::LeaderboardEntry> Leaderboard;
    /// Only when the player is not among the entries read.
    std::optional<Backend::LeaderboardEntry> PlayerLeaderboardEntry;
};

} // namespace Game::Windows
