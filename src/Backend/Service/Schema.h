#pragma once

namespace Backend {

class Database;

/// Creates the tables, or brings those of an older version up to date. Throws DatabaseError for a newer version, and
/// for a database that holds tables of another program.
void MigrateSchema(Database& database);

} // namespace Backend
