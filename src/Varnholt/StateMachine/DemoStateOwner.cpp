#include "Varnholt/StateMachine/DemoStateOwner.h"

#include "Engine/Log.h"

using namespace Engine;

namespace Varnholt::StateMachine {

static const bool kRegistered = RegisterComponent<DemoStateOwner>("DemoStateOwner");

namespace {

class DemoState : public State<DemoStateOwner> {
public:
    DemoState(const char* name, DemoState& next) : _name(name), _next(next) {}

    void EnterState(DemoStateOwner&) override { Log::Info(std::string("Entering ") + _name); }
    void ExitState(DemoStateOwner&) override { Log::Info(std::string("Exiting ") + _name); }
    void UpdateState(DemoStateOwner& owner) override { owner.SwitchOnKeyPress(_next); }

private:
    const char* _name;
    DemoState& _next;
};

/// The states keep nothing of an owner, so all owners share one of each.
struct {
    DemoState First{"First State", Second};
    DemoState Second{"Second State", First};
} states;

} // namespace

void DemoStateOwner::SwitchOnKeyPress(State<DemoStateOwner>& next) {
    if (std::exchange(_keyPressed, false)) {
        Machine.ChangeState(next);
        EventOnStateChanged();
    }
}

void DemoStateOwner::Start() {
    GetObject().Signal("keyPressed").Add(this, [this] { _keyPressed = true; });
    EventOnStateChanged.Add(this, [] { Log::Info("On State Changed"); });
    Machine.ChangeState(states.First);
}

} // namespace Varnholt::StateMachine
