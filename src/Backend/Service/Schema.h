#pragma once

namespace Backend {

class Database;

/// Creates the tables, or brings those of an older version up to date. Throws DatabaseError for a newer version.
void MigrateSchema(Database& database);

} // namespace Backend
