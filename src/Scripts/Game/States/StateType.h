/*
 * Numbers the states; each value is an index into StateMapper's list.
 */
#pragma once

namespace Game::States {

enum class StateType {
    AuthState = 0,
    LoadingState = 1,
    TutorialState = 2,
    DailyRewardState = 3,
    LobbyState = 4,
    GameState = 5,
};

} // namespace Game::States
