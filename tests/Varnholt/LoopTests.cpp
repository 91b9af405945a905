/*
 * Checks a list of callbacks that hooks itself into the engine's update phase: the order of calls,
 * what a removal does to it, when the list is present in the phase and how its storage grows.
 * Callbacks append characters to one shared string, which OneFrame clears before each step.
 * Handles keeps the registrations, and a disposed one is cleared away by a later pass, so
 * DisposeAll steps on before the next check.
 */
#include "Support/EngineTest.h"
#include "Varnholt/CustomFrameLoop/FrameLoopExtensions.h"
#include "Varnholt/CustomFrameLoop/LoopBehaviour.h"
#include "Varnholt/CustomFrameLoop/LoopSystem.h"

using namespace Engine;
using namespace Varnholt::CustomFrameLoop;

namespace {

std::string calls;

class LoopTest : public Support::EngineTest {
protected:
    void SetUp() override { Launch(); }

    void TearDown() override {
        DisposeAll();
        Quit();
    }

    void Start(const std::string& names) {
        for (const char name : names) {
            Handles.push_back(List.Start([name] { calls += name; }));
        }
    }

    void DisposeAll() {
        for (const auto& handle : std::exchange(Handles, {})) {
            handle->Dispose();
        }
        Step(2);
    }

    std::string OneFrame() {
        calls.clear();
        Step();
        return calls;
    }

    static std::vector<FrameLoopSystem> Phase() {
        FrameLoopSystem root = FrameLoop::GetCurrent();
        return FrameLoopExtensions::GetSystem(root, typeid(Phases::Update)).SubSystems;
    }

    LoopSystem List{typeid(Phases::Update)};
    std::vector<std::shared_ptr<Varnholt::DIContainer::IDisposable>> Handles;
};

// With slot 1 disposed, f moves into b's place and gives "afcde"; disposing it twice changes
// nothing more. With 0, 5 and 4 disposed, d is the last one left and moves to the front: "dbc".
TEST_F(LoopTest, ARemovalMovesTheLastCallbackIntoTheGap) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{}, "abcdef"}, {{1}, "afcde"}, {{1, 1}, "afcde"}, {{2, 5}, "abed"}, {{5, 2}, "abed"}, {{0, 5, 4}, "dbc"},
    };
    for (const auto& [disposed, expected] : cases) {
        Start("abcdef");
        for (const int slot : disposed) {
            Handles[slot]->Dispose();
        }
        EXPECT_EQ(OneFrame(), expected);
        DisposeAll();
    }
}

TEST_F(LoopTest, IsLastInItsPhaseAndOnlyWhileItHasCallbacks) {
    const std::size_t before = Phase().size();
    // The second round shows that an emptied list, once out of the phase, can join it again.
    for (int round = 0; round < 2; ++round) {
        Start("ab");
        ASSERT_EQ(Phase().size(), before + 1);
        EXPECT_EQ(Phase().back().Type, typeid(LoopSystem));
        DisposeAll();
        EXPECT_EQ(Phase().size(), before);
    }
}

TEST_F(LoopTest, CallbacksRegisteredInAPassRunInItEvenAsTheListGrows) {
    // The callback forces the storage to grow and disposes itself while it is still running. It
    // reads its captured marker only afterwards, so the callable must survive both.
    Handles.push_back(List.Start([this, marker = std::string("first")] {
        Start(std::string(1000, '.'));
        Handles.front()->Dispose();
        calls += marker;
    }));
    EXPECT_EQ(OneFrame(), "first" + std::string(1000, '.'));
    EXPECT_EQ(List.Capacity(), 1500u);

    // The first callback's slot is freed only at the next pass.
    Start(std::string(499, '.'));
    EXPECT_EQ(List.Capacity(), 1500u);
    // 1001 slots plus 499 fill the 1500 exactly, so one more callback makes the storage grow by
    // half, to 2250.
    Start(".");
    EXPECT_EQ(List.Capacity(), 2250u);
}

struct Looping : LoopBehaviour, IUpdateLoopElement, ILateUpdateLoopElement {
    void OnUpdate() override { calls += 'u'; }
    void OnLateUpdate() override { calls += 'l'; }
};

const bool kRegistered = RegisterComponent<Looping>("Looping");

TEST_F(LoopTest, ABehaviourIsCalledWhileItIsEnabled) {
    const Object object = Instantiate(R"(Item { Attach { type: "Looping" } })");
    EXPECT_EQ(OneFrame(), "ul");
    object.SetActive(false);
    EXPECT_EQ(OneFrame(), "");
}

} // namespace
