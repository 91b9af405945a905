#include "Crowd.h"

#include "Backend/Service/Calendar.h"
#include "Backend/Service/Leaderboard.h"
#include "Backend/Service/Schema.h"

#include <ctime>

namespace Bench {

void CreateCrowdedDatabase(const std::string& file, int accounts) {
    Backend::Database database(file);
    Backend::MigrateSchema(database);
    database.RunOnce("PRAGMA cache_size = -500000");
    database.Begin();
    database.Run("WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?) "
                 "INSERT INTO players (public_id, device_hash, display_name, avatar) "
                 "SELECT hex(randomblob(8)), hex(randomblob(32)), 'Player_' || n, n % 14 FROM numbers",
                 {accounts});
    for (const auto board : {Backend::Board::AllTime, Backend::Board::Tourney}) {
        // The lowest set bit of a number is 1 for half of all numbers, 2 for a quarter, and so on.
        database.Run("INSERT INTO scores (board, player, score) SELECT ?, id, id & -id FROM players",
                     {static_cast<std::int64_t>(board)});
    }
    database.Run("INSERT INTO score_tallies SELECT board, score, arrival / ? AS block, COUNT(*) FROM scores "
                 "GROUP BY board, score, block",
                 {Backend::Leaderboard::kArrivalsPerBlock});
    database.Run("UPDATE tourney SET week = ?", {Backend::Calendar::WeekOf(std::time(nullptr))});
    database.Commit();
}

} // namespace Bench
