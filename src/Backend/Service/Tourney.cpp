/*
 * Closes the running tourney by turning leaderboard places into rows in prizes, then empties the
 * board and stores the new week. A prize row waits until ClearWaitingPlace deletes it, oldest week
 * first.
 */
#include "Backend/Service/Tourney.h"

#include "Backend/Service/Leaderboard.h"

namespace Backend::Tourney {

void AdvanceTo(Database& database, std::int64_t week, const RewardTable& prizes) {
    database.BeginAlone();
    const std::int64_t runningWeek = database.Integer("SELECT week FROM tourney");
    if (runningWeek < week) {
        Leaderboard board(database, Board::Tourney);
        if (!prizes.empty() && board.CountPlayers() >= Amounts::kFewestTourneyPlayers) {
            const std::int64_t lastPlaceWithPrize = std::max<std::int64_t>(prizes.rbegin()->first, 0);
            for (const Standing& standing : board.Page(0, lastPlaceWithPrize)) {
                // Position counts from 0 and places from 1, so position 2 looks up place 3. A
                // place that the table lacks gets no row.
                if (const std::int64_t place = standing.Position + 1; prizes.contains(place)) {
                    database.Run("INSERT INTO prizes (player, week, place) VALUES (?, ?, ?)",
                                 {standing.Player, runningWeek, place});
                }
            }
        }
        board.Clear();
        database.Run("UPDATE tourney SET week = ?", {week});
    }
    database.Commit();
}

std::int64_t WaitingPlace(Database& database, std::int64_t player) {
    return database.Integer("SELECT place FROM prizes WHERE player = ? ORDER BY week LIMIT 1", {player});
}

void ClearWaitingPlace(Database& database, std::int64_t player) {
    // The smallest week is also the row that WaitingPlace reads, so reading and then clearing
    // concern the same prize.
    database.Run("DELETE FROM prizes WHERE player = ? AND week = (SELECT MIN(week) FROM prizes WHERE player = ?)",
                 {player, player});
}

} // namespace Backend::Tourney
