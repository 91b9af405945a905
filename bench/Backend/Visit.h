#pragma once

#include "Backend/Support/Player.h"

namespace Bench {

/// Makes the calls of a new player's first evening, without the pauses. Throws when one fails.
void PlayOneVisit(const Support::Sender& sender, int deviceNumber);

void ReadTop21(const Support::Player& player, const char* statistic);
/// Returns the player's position.
int ReadOwnRank(const Support::Player& player, const char* statistic);

} // namespace Bench
