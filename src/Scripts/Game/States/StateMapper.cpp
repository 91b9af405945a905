/*
 * Creates the states that GetState finds by position. This happens in Initialize rather than in a
 * constructor, because AppState's constructor looks up services.
 */
#include "Scripts/Game/States/StateMapper.h"

#include "Scripts/Game/States/AuthState.h"
#include "Scripts/Game/States/DailyRewardState.h"
#include "Scripts/Game/States/GameState.h"
#include "Scripts/Game/States/LoadingState.h"
#include "Scripts/Game/States/LobbyState.h"
#include "Scripts/Game/States/TutorialState.h"

namespace Game::States {

// In the order of StateType.
void StateMapper::Initialize() {
    // LobbyState has the value 4, for example, so it must be the fifth one added.
    _states.push_back(std::make_unique<AuthState>());
    _states.push_back(std::make_unique<LoadingState>());
    _states.push_back(std::make_unique<TutorialState>());
    _states.push_back(std::make_unique<DailyRewardState>());
    _states.push_back(std::make_unique<LobbyState>());
    _states.push_back(std::make_unique<GameState>());
}

} // namespace Game::States
