#pragma once

#include <string>

namespace Bench {

/// Creates a SQLite database whose accounts all stand on both leaderboards. As in a real game, most have few points:
/// half have one, a quarter two, and so on, which makes for the longest runs of ties.
void CreateCrowdedDatabase(const std::string& file, int accounts);

} // namespace Bench
