/*
 * Checks a state machine through a journal written by its own states, then a demo component
 * through the messages it logs on key presses.
 */
#include "Support/EngineTest.h"
#include "Varnholt/StateMachine/DemoStateOwner.h"

using namespace Varnholt::StateMachine;

namespace {

struct Owner {
    StateMachine<Owner> Machine{*this};
    std::string Journal;
};

struct Stage : State<Owner> {
    Stage(std::string name, Stage* next) : Name(std::move(name)), Next(next) {}

    void EnterState(Owner& owner) override { Note(owner, "+"); }
    void ExitState(Owner& owner) override { Note(owner, "-"); }

    // Changes state from inside the update. The dot is written after ChangeState returns, so it
    // lands behind the exit and entry notes. Without a successor the state re-enters itself.
    void UpdateState(Owner& owner) override {
        owner.Machine.ChangeState(Next ? *Next : *this);
        owner.Journal += ".";
    }

    void Note(Owner& owner, const char* sign) {
        // Holds on exit as well as on entry, so the machine must switch its current state between
        // the two calls.
        EXPECT_EQ(owner.Machine.CurrentState(), this);
        owner.Journal += sign + Name;
    }

    std::string Name;
    Stage* Next;
};

TEST(StateMachineTest, AStateMovesOnFromInsideItsUpdate) {
    Owner owner;
    Stage last("b", nullptr);
    Stage first("a", &last);

    // Without a current state an update does nothing. Then come "+a", "-a+b." and "-b+b.".
    owner.Machine.UpdateState();
    owner.Machine.ChangeState(first);
    owner.Machine.UpdateState();
    owner.Machine.UpdateState();
    EXPECT_EQ(owner.Journal, "+a-a+b.-b+b.");
}

using DemoStateOwnerTest = Support::EngineTest;

TEST_F(DemoStateOwnerTest, SwitchesAtEachKeyPress) {
    Launch();
    Instantiate(R"(Item {
        signal keyPressed()
        Keys.onPressed: keyPressed()
        Component.onCompleted: forceActiveFocus()
        Attach { type: "DemoStateOwner" }
    })");
    for (int press = 0; press < 2; ++press) {
        Step(3);
        Type("x");
    }
    Step(3);
    // The states run First, Second, First: two entries, with one exit from Second between them.
    EXPECT_EQ(CountLogged("Entering First State"), 2);
    EXPECT_EQ(CountLogged("Exiting Second State"), 1);
    EXPECT_EQ(CountLogged("On State Changed"), 2);
}

} // namespace
