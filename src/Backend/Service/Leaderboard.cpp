/*
 * Ranks the players of one board through two tables: scores, with one row for each scoring player,
 * and score_tallies, which counts those rows by score and block of arrivals. AddPoint and Clear
 * change both tables together, since CountAhead and CountPlayers rely on the tallies matching the
 * rows. Around finds the player's own place through StandingOf and fills in the neighbours with
 * Page. Positions count from zero. A change takes several statements and no transaction is opened
 * here, so callers must hold one.
 */
#include "Backend/Service/Leaderboard.h"

#include <algorithm>

namespace Backend {

std::int64_t Leaderboard::CountPlayers() const {
    // SUM over no tallies is NULL, which COALESCE turns into 0 for an empty board.
    return _database.Integer("SELECT COALESCE(SUM(players), 0) FROM score_tallies WHERE board = ?", {_board});
}

std::int64_t Leaderboard::ScoreOf(std::int64_t player) const {
    return _database.Integer("SELECT score FROM scores WHERE player = ? AND board = ?", {player, _board});
}

std::vector<Standing> Leaderboard::Page(std::int64_t start, std::int64_t count) const {
    if (count == 0) {
        return {};
    }
    // The inner query skips along the index alone; only the rows of the page are looked up.
    const auto rows = _database.Run("SELECT id, public_id, display_name, avatar, score "
                                    "FROM scores JOIN players ON id = player WHERE arrival IN "
                                    "(SELECT arrival FROM scores WHERE board = ? "
                                    "ORDER BY score DESC, arrival LIMIT ? OFFSET ?) "
                                    "ORDER BY score DESC, arrival",
                                    {_board, count, start});
    // IN keeps no order, so the outer query sorts again; numbering the rows from `start` depends
    // on it.
    std::vector<Standing> page;
    for (const Row& row : rows) {
        page.push_back({row.Integer(0), row.Text(1), row.Text(2), row.Text(3), start++, row.Integer(4)});
    }
    return page;
}

std::vector<Standing> Leaderboard::Around(std::int64_t player, std::int64_t count) const {
    if (count == 0) {
        return {};
    }
    const Standing own = StandingOf(player);
    // The places behind are fetched first, because a shortage there is made up ahead. With count 5
    // and position 1, 3 are asked for behind and 1 ahead. For the last of 11 players, at position
    // 10, 2 are asked for behind, none come, and 4 are taken ahead.
    const auto behind = Page(own.Position + 1, count - 1 - std::min(own.Position, count / 2));
    const std::int64_t countAhead = std::min(own.Position, count - 1 - std::ssize(behind));

    auto standings = Page(own.Position - countAhead, countAhead);
    standings.push_back(own);
    standings.insert(standings.end(), behind.begin(), behind.end());
    return standings;
}

std::int64_t Leaderboard::AddPoint(std::int64_t player) {
    // Tallies are always touched in rising order of score, so two transactions cannot wait for each other.
    std::int64_t score = 1;
    // With no row yet the loop is skipped and the score stays 1. With a score of 7, the row goes,
    // the tally for 7 drops by one and the new score is 8. The old row must go first, as a player
    // may have one row for each board.
    for (const Row& old : _database.Run("DELETE FROM scores WHERE player = ? AND board = ? RETURNING score, arrival",
                                        {player, _board})) {
        Tally(old.Integer(0), old.Integer(1), -1);
        score += old.Integer(0);
    }
    const std::int64_t arrival = _database.Integer(
        "INSERT INTO scores (board, player, score) VALUES (?, ?, ?) RETURNING arrival", {_board, player, score});
    Tally(score, arrival, +1);
    return score;
}

void Leaderboard::Clear() {
    // Tallies left behind would still count as players ahead.
    _database.Run("DELETE FROM scores WHERE board = ?", {_board});
    _database.Run("DELETE FROM score_tallies WHERE board = ?", {_board});
}

Standing Leaderboard::StandingOf(std::int64_t player) const {
    // The left join keeps a player without a score, as score 0 and arrival 0. Stored scores start
    // at 1, so CountAhead then counts everyone on the board.
    const Row row = _database
                        .Run("SELECT public_id, display_name, avatar, COALESCE(score, 0), COALESCE(arrival, 0) "
                             "FROM players LEFT JOIN scores ON player = id AND board = ? WHERE id = ?",
                             {_board, player})
                        .at(0);
    const std::int64_t score = row.Integer(3);
    return {player, row.Text(0), row.Text(1), row.Text(2), CountAhead(score, row.Integer(4)), score};
}

std::int64_t Leaderboard::CountAhead(std::int64_t score, std::int64_t arrival) const {
    const std::int64_t block = arrival / kArrivalsPerBlock;
    // For score 5 and arrival 70000 the block is 1. The first sum takes the tallies above 5 and
    // those of 5 in block 0; the second counts the rows of score 5 with arrivals 65536 to 69999.
    // Without `score >= ?`, lower scores from earlier blocks would be added too.
    return _database.Integer("SELECT (SELECT COALESCE(SUM(players), 0) FROM score_tallies "
                             "WHERE board = ? AND score >= ? AND (score > ? OR block < ?)) + "
                             "(SELECT COUNT(*) FROM scores "
                             "WHERE board = ? AND score = ? AND arrival >= ? AND arrival < ?)",
                             {_board, score, score, block, _board, score, block * kArrivalsPerBlock, arrival});
}

void Leaderboard::Tally(std::int64_t score, std::int64_t arrival, std::int64_t change) {
    const std::int64_t block = arrival / kArrivalsPerBlock;
    // `excluded.players` is the change itself, so one statement both starts a tally and adjusts
    // it. A tally that reaches 0 is deleted, or each score ever passed would leave a row.
    const std::int64_t players =
        _database.Integer("INSERT INTO score_tallies (board, score, block, players) VALUES (?, ?, ?, ?) "
                          "ON CONFLICT (board, score, block) "
                          "DO UPDATE SET players = score_tallies.players + excluded.players RETURNING players",
                          {_board, score, block, change});
    if (players == 0) {
        _database.Run("DELETE FROM score_tallies WHERE board = ? AND score = ? AND block = ?", {_board, score, block});
    }
}

} // namespace Backend
