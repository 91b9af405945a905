#pragma once

#include "Backend/Service/ContentFolder.h"
#include "Backend/Service/Database.h"

namespace Backend::Tourney {

/// Awards the prizes of the running tourney and starts a new one, unless `week` or a later one is running already.
/// It is a transaction of its own that runs alone, so it happens once however many servers ask.
void AdvanceTo(Database& database, std::int64_t week, const RewardTable& prizes);

/// The place of the oldest prize that the player has not claimed, or 0.
std::int64_t WaitingPlace(Database& database, std::int64_t player);
void ClearWaitingPlace(Database& database, std::int64_t player);

} // namespace Backend::Tourney
