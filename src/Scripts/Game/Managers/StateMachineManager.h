#pragma once

#include "Scripts/Game/States/StateType.h"
#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/StateMachine/StateMachine.h"

namespace Varnholt::Authentication {
class AuthenticationManager;
}

namespace Game::States {
class StateMapper;
}

namespace Game::Managers {

class ServerRequestManager;

/// The game's flow: sign-in, loading, tutorial, daily gift, and then lobby and game in turn.
/// Leaving the lobby or the game closes its popups and panels, all but the preloader and the toast.
class StateMachineManager : public Varnholt::StateMachine::IStateMachineManager,
                            public Varnholt::DIContainer::IInitializable,
                            public Varnholt::DIContainer::IDisposable,
                            public Engine::Trackable {
public:
    StateMachineManager();

    Varnholt::StateMachine::StateMachine<StateMachineManager> StateMachine{*this};
    States::StateMapper& StateMapper;

    void Initialize() override;
    void Dispose() override;
    void UpdateState();

    bool IsIn(States::StateType state) const;

    /// How a screen moves the game on: only from the state that it expects, so that a double tap or a late answer
    /// cannot move it twice. Says whether it moved.
    bool UpdateStateFrom(States::StateType expected);

    /// For the states themselves.
    void ChangeState(States::StateType state);

private:
    Varnholt::Authentication::AuthenticationManager& _authenticationManager;
    ServerRequestManager& _serverRequestManager;
};

} // namespace Game::Managers
