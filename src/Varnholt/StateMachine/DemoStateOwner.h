#pragma once

#include "Engine/Component.h"
#include "Varnholt/StateMachine/StateMachine.h"

namespace Varnholt::StateMachine {

/// A worked example of an owner: two states that hand over to each other at a key press. Its item takes the keyboard
/// focus and has a signal keyPressed().
class DemoStateOwner : public Engine::Component, public IStateMachineManager {
public:
    StateMachine<DemoStateOwner> Machine{*this};

    /// Changes to the state if a key was pressed since the last change.
    void SwitchOnKeyPress(State<DemoStateOwner>& next);

private:
    void Start() override;
    void Update() override { Machine.UpdateState(); }

    bool _keyPressed = false;
};

} // namespace Varnholt::StateMachine
