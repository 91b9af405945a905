#pragma once

#include "Engine/Event.h"

namespace Varnholt::StateMachine {

template <class TOwner>
class State : public Engine::Trackable {
public:
    virtual void EnterState(TOwner& owner) = 0;
    virtual void ExitState(TOwner& owner) = 0;
    /// A state that wants to move on calls ChangeState on its owner's machine.
    virtual void UpdateState(TOwner& owner) = 0;
};

/// Holds the current state and decides no transition itself. Whoever made the states keeps them alive.
template <class TOwner>
class StateMachine {
public:
    explicit StateMachine(TOwner& owner) : Owner(owner) {}

    /// Null until the first change.
    State<TOwner>* CurrentState() const { return _currentState; }

    void ChangeState(State<TOwner>& state) {
        if (_currentState) {
            _currentState->ExitState(Owner);
        }
        _currentState = &state;
        state.EnterState(Owner);
    }

    void UpdateState() {
        if (_currentState) {
            _currentState->UpdateState(Owner);
        }
    }

    TOwner& Owner;

private:
    State<TOwner>* _currentState = nullptr;
};

/// What the owner of a machine offers.
class IStateMachineManager {
public:
    virtual ~IStateMachineManager() = default;

    Engine::Event<> EventOnStateChanged;
};

} // namespace Varnholt::StateMachine
