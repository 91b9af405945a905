#pragma once

#include "Backend/Service/Database.h"

namespace Backend {

/// The values are stored.
enum class Board { AllTime = 0, Tourney = 1 };

struct Standing {
    std::int64_t Player;
    std::string PublicId;
    std::string DisplayName;
    std::string Avatar;
    std::int64_t Position;
    std::int64_t Score;
};

/// A ranking by score, and among equal scores by who got there first.
///
/// Each new score is a new row, so its serial number, the arrival, breaks ties without trusting any clock. Players are
/// also tallied by score and block of arrivals: a position is a sum of tallies plus a count within one block, where
/// counting everyone ahead would take longer with every account.
class Leaderboard {
public:
    static constexpr std::int64_t kArrivalsPerBlock = 65536;

    Leaderboard(Database& database, Board board) : _database(database), _board(static_cast<std::int64_t>(board)) {}

    std::int64_t CountPlayers() const;
    std::int64_t ScoreOf(std::int64_t player) const;
    std::vector<Standing> Page(std::int64_t start, std::int64_t count) const;
    /// Up to `count` standings with the player's in the middle. A player without a score stands last.
    std::vector<Standing> Around(std::int64_t player, std::int64_t count) const;

    /// Returns the new score.
    std::int64_t AddPoint(std::int64_t player);
    void Clear();

private:
    Standing StandingOf(std::int64_t player) const;
    std::int64_t CountAhead(std::int64_t score, std::int64_t arrival) const;
    void Tally(std::int64_t score, std::int64_t arrival, std::int64_t change);

    Database& _database;
    std::int64_t _board;
};

} // namespace Backend
