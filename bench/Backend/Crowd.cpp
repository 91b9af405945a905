#include "Crowd.h"

#include "Backend/Service/Calendar.h"
#include "Backend/Service/Leaderboard.h"
#include "Backend/Service/Schema.h"
#include "Backend/Support/Player.h"

#include <QCryptographicHash>

#include <ctime>
#include <stdexcept>

using Backend::Row;

namespace Bench {

int CreateCrowdedDatabase(const std::string& file, int accounts) {
    constexpr int kBlock = Backend::Leaderboard::kArrivalsPerBlock;
    constexpr auto kAllTime = static_cast<std::int64_t>(Backend::Board::AllTime);
    if (accounts < kBlock) {
        throw std::invalid_argument("The crowd must fill a block of arrivals");
    }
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
                 {kBlock});
    database.Run("UPDATE tourney SET week = ?", {Backend::Calendar::WeekOf(std::time(nullptr))});

    // The last one-point arrival of the last full block. Logging in hashes the device id just so.
    const Row deep = database
                         .Run("SELECT player, arrival FROM scores WHERE board = ? AND score = 1 AND arrival < ? "
                              "ORDER BY arrival DESC LIMIT 1",
                              {kAllTime, accounts / kBlock * kBlock})
                         .at(0);
    const std::string device = Support::Player::DeviceId(kDeepDevice);
    database.Run("UPDATE players SET device_hash = ? WHERE id = ?",
                 {QCryptographicHash::hash(QByteArrayView(device), QCryptographicHash::Sha256).toHex().toStdString(),
                  deep.Integer(0)});
    // Counted the slow way, so that the server's answer is checked against something it does not share.
    const int position = static_cast<int>(
        database.Integer("SELECT COUNT(*) FROM scores WHERE board = ? AND (score > 1 OR (score = 1 AND arrival < ?))",
                         {kAllTime, deep.Integer(1)}));
    database.Commit();
    return position;
}

} // namespace Bench
