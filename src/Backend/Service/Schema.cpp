/*
 * Keeps the layout of the database as an ordered list of migrations and applies those a database
 * still lacks. The table schema_versions records how far it has come, and its highest number is
 * also the index of the next migration to run. Checks, table changes and version rows share one
 * transaction, so a database moves to the latest version as a whole or stays as it was. Statements
 * pass through fmt, which fills in `{serial}`; any other brace in them would have to be doubled.
 */
#include "Backend/Service/Schema.h"

#include "Backend/Service/Database.h"

#include <fmt/core.h>

namespace Backend {
namespace {

using Migration = std::vector<const char*>;

/// Version n is the first n migrations. One that has been released is never edited: append another.
const std::vector<Migration> kMigrations = {
    {
        R"(CREATE TABLE players (
        id {serial},
        public_id TEXT NOT NULL UNIQUE,
        device_hash TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL DEFAULT '',
        avatar TEXT NOT NULL DEFAULT '',
        level INTEGER NOT NULL DEFAULT 1,
        experience INTEGER NOT NULL DEFAULT 0,
        rewarded_level INTEGER NOT NULL DEFAULT 1,
        rewarded_rooms INTEGER NOT NULL DEFAULT 0,
        last_gift_day BIGINT NOT NULL DEFAULT -1))",

        R"(CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY,
        player BIGINT NOT NULL REFERENCES players,
        expires BIGINT NOT NULL,
        title_id TEXT NOT NULL,
        device_model TEXT NOT NULL,
        operating_system TEXT NOT NULL))",
        "CREATE INDEX sessions_by_player ON sessions (player, expires)",

        R"(CREATE TABLE balances (
        player BIGINT NOT NULL REFERENCES players,
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (player, currency)))",

        R"(CREATE TABLE user_data (
        player BIGINT NOT NULL REFERENCES players,
        name TEXT NOT NULL,
        content TEXT NOT NULL,
        PRIMARY KEY (player, name)))",

        R"(CREATE TABLE events (
        player BIGINT NOT NULL REFERENCES players,
        happened BIGINT NOT NULL,
        name TEXT NOT NULL))",
        "CREATE INDEX events_by_player ON events (player, happened)",

        R"(CREATE TABLE scores (
        arrival {serial},
        board INTEGER NOT NULL,
        player BIGINT NOT NULL REFERENCES players,
        score INTEGER NOT NULL,
        UNIQUE (player, board)))",
        "CREATE INDEX scores_by_rank ON scores (board, score DESC, arrival)",

        R"(CREATE TABLE score_tallies (
        board INTEGER NOT NULL,
        score INTEGER NOT NULL,
        block BIGINT NOT NULL,
        players INTEGER NOT NULL,
        PRIMARY KEY (board, score, block)))",

        "CREATE TABLE tourney (week BIGINT NOT NULL)",
        "INSERT INTO tourney VALUES (0)",

        R"(CREATE TABLE prizes (
        player BIGINT NOT NULL REFERENCES players,
        week BIGINT NOT NULL,
        place INTEGER NOT NULL,
        PRIMARY KEY (player, week)))",
    },
    {
        // The day of the latest gift check, so that the gift it found is the one claimed after it.
        "ALTER TABLE players ADD COLUMN checked_gift_day BIGINT NOT NULL DEFAULT -1",
    }};

} // namespace

void MigrateSchema(Database& database) {
    database.BeginAlone();
    // Tables without a version are another program's, and ours would be mixed in among them.
    const bool isNew = database.HoldsNoTables();
    // This makes a table itself, so `isNew` has to be read before it, or no database would ever
    // count as new.
    database.RunOnce("CREATE TABLE IF NOT EXISTS schema_versions (version INTEGER PRIMARY KEY)");
    // A table without rows has no MAX, and the 0 put in its place means that no migration has run.
    std::int64_t version = database.Integer("SELECT COALESCE(MAX(version), 0) FROM schema_versions");
    // With two migrations in the list, a database at version 3 is refused and one at version 2
    // passes with nothing left to do.
    if (version > std::ssize(kMigrations)) {
        throw DatabaseError(fmt::format("it was written by a newer version of Stitchery (schema {})", version));
    }
    // Version rows are committed together with the tables they stand for, so version 0 beside
    // existing tables cannot be a migration that stopped halfway.
    if (version == 0 && !isNew) {
        throw DatabaseError("it holds tables that Stitchery did not make");
    }
    // A database at version 1 skips the first entry, runs `at(1)`, which adds checked_gift_day,
    // and records 2. A new one runs both entries and gets a row for each.
    while (version < std::ssize(kMigrations)) {
        for (const char* statement : kMigrations.at(version)) {
            // The text is only known at run time, hence `fmt::runtime`. The key column is written
            // differently by each kind of database, so the connection supplies it.
            database.RunOnce(fmt::format(fmt::runtime(statement), fmt::arg("serial", database.SerialKey())));
        }
        // Raised before it is stored, so the row holds the number of migrations done and not the
        // index of the one just run.
        database.Run("INSERT INTO schema_versions VALUES (?)", {++version});
    }
    database.Commit();
}

} // namespace Backend
