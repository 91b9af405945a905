/*
 * Keeps the state objects for the whole run, so their fields outlast a change of state.
 */
#pragma once

#include "Scripts/Game/Managers/StateMachineManager.h"

namespace Game::States {

/// Owns one object of each state.
class StateMapper : public Varnholt::DIContainer::IInitializable {
public:
    using State = Varnholt::StateMachine::State<Managers::StateMachineManager>;

    void Initialize() override;
    // Throws std::out_of_range if called before Initialize has filled the list.
    State& GetState(StateType type) const { return *_states.at(static_cast<std::size_t>(type)); }

private:
    std::vector<std::unique_ptr<State>> _states;
};

} // namespace Game::States
