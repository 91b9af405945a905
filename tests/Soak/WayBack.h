#pragma once

#include "Support/GameTest.h"

#include <array>

namespace Soak {

/// What a player taps to leave a screen, in the order that they would try them.
constexpr std::array kWaysOut{"close", "back", "ok", "claim", "positive", "skip", "next", "catalogTab"};

/// In the lobby, with nothing over its tabs.
inline bool IsAtTheLobby(Support::GameTest& game) {
    // Between the scenes of a restart there is no state machine to ask.
    const auto locator = Game::ServiceLocator::Instance();
    return locator && locator->IsRunning() && game.Flow().IsIn(Support::GameTest::StateType::LobbyState) &&
           game.IsReachable(game.Find("catalogTab"));
}

/// Taps the first way out that is on screen, over and over, until the lobby shows or the taps run out.
inline bool FindTheWayBack(Support::GameTest& game, int taps = 25) {
    for (int tap = 0; tap < taps; ++tap) {
        if (game.WaitUntil([&] { return IsAtTheLobby(game); }, 1)) {
            return true;
        }
        for (const char* name : kWaysOut) {
            const auto candidates = game.FindAll(name);
            const auto reachable = std::ranges::find_if(candidates, [&](const auto& c) { return game.IsReachable(c); });
            if (reachable != candidates.end()) {
                game.TapAt(game.CenterOf(*reachable));
                break;
            }
        }
    }
    return game.WaitUntil([&] { return IsAtTheLobby(game); }, 5);
}

} // namespace Soak
