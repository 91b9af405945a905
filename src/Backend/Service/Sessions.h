#pragma once

#include "Backend/Service/Arguments.h"
#include "Backend/Service/Database.h"

namespace Backend::Sessions {

/// Signs a device in, creating its account when asked to, and returns a new session token.
std::string Login(Database& database, const Arguments& request, std::int64_t now);

/// Returns the player that the token belongs to, locked for the rest of the transaction.
std::int64_t Authenticate(Database& database, const std::string& token, std::int64_t now);

} // namespace Backend::Sessions
