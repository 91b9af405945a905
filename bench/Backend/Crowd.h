#pragma once

#include <string>

namespace Bench {

/// The device that signs in to the account of the crowd whose position takes the longest to find: it has the most
/// common score and arrived last in a full block of arrivals, so the most ties within its block precede it.
constexpr int kDeepDevice = -1;

/// Creates a SQLite database whose accounts all stand on both leaderboards. As in a real game, most have few points:
/// half have one, a quarter two, and so on, which makes for the longest runs of ties.
/// Returns the all-time position of the account of `kDeepDevice`.
int CreateCrowdedDatabase(const std::string& file, int accounts);

} // namespace Bench
