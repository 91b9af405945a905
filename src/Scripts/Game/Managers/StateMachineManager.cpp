/*
 * Moves the game between states in answer to events. Finished sign-in and arrival of the main data
 * both lead to UpdateState, while a failed sign-in only shows the connection popup. Initialize
 * subscribes and enters the first state, and Dispose takes back the same three subscriptions.
 * StateMapper turns a StateType into the state object that the machine works with.
 */
#include "Scripts/Game/Managers/StateMachineManager.h"

#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/States/StateMapper.h"
#include "Varnholt/Authentication/AuthenticationManager.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/InternetConnection/InternetConnectionComponent.h"

using Game::States::StateType;
using Varnholt::DIContainer::Service;

namespace Game::Managers {

StateMachineManager::StateMachineManager()
    : StateMapper(Service<States::StateMapper>()),
      _authenticationManager(Service<Varnholt::Authentication::AuthenticationManager>()),
      _serverRequestManager(Service<ServerRequestManager>()) {}

void StateMachineManager::Initialize() {
    _authenticationManager.EventAuthenticateComplete.Add(this, &StateMachineManager::UpdateState);
    _authenticationManager.EventAuthenticateFail.Add(
        this, [](const std::string&) { Varnholt::InternetConnection::InternetConnectionComponent::ShowPopup(); });
    _serverRequestManager.EventMainDataReceived.Add(this, &StateMachineManager::UpdateState);
    // Comes after the subscriptions, so that an event raised while this state is being entered
    // already finds its handlers.
    ChangeState(StateType::AuthState);
}

void StateMachineManager::Dispose() {
    _authenticationManager.EventAuthenticateComplete.RemoveAll(this);
    _authenticationManager.EventAuthenticateFail.RemoveAll(this);
    _serverRequestManager.EventMainDataReceived.RemoveAll(this);
}

void StateMachineManager::UpdateState() {
    StateMachine.UpdateState();
    EventOnStateChanged();
}

bool StateMachineManager::IsIn(StateType state) const {
    // Compares addresses, not contents, so it holds only while the mapper returns the same object
    // for the same StateType.
    return StateMachine.CurrentState() == &StateMapper.GetState(state);
}

bool StateMachineManager::UpdateStateFrom(StateType expected) {
    if (!IsIn(expected)) {
        return false;
    }
    StateMachine.UpdateState();
    return true;
}

void StateMachineManager::ChangeState(StateType state) {
    StateMachine.ChangeState(StateMapper.GetState(state));
}

} // namespace Game::Managers
