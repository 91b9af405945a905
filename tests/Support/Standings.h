#pragma once

#include "Support/TestBackend.h"

namespace Support {

/// Puts the player, "Me" at level 3, at this place among so many players on both leaderboards. Each has completed one
/// pattern and the leader two; the others are "Rival 1", "Rival 2" and so on, after their place.
inline void RankPlayer(TestBackend& server, int place, int players) {
    for (int next = 1; next <= players; ++next) {
        const int score = next == 1 ? 2 : 1;
        if (next == place) {
            server.Player().SetName("Me");
            server.Player().CompletePatterns(score);
        } else {
            server.AddRival("Rival " + std::to_string(next), score, next % 14);
        }
    }
    server.Player().SetLevel(3);
}

} // namespace Support
