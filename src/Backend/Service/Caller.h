#pragma once

#include "Backend/Service/ContentFolder.h"
#include "Backend/Service/Database.h"

#include <cstdint>

namespace Backend {

/// A signed-in player in the middle of a call. No other transaction touches the player until the call ends.
struct Caller {
    Database& Db;
    const ContentFolder& Content;
    std::int64_t Player;
    /// Unix seconds.
    std::int64_t Now;
};

} // namespace Backend
