/*
 * Checks when tasks resume, what stops them and where their errors go. The fixture's tasks wait on
 * game time, on frames and on background jobs, and leave a number behind that shows how far they
 * came. The tests move the clock by hand, so a result may need one more step after its delay has
 * passed.
 */
#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Template.h"
#include "Engine/Tween.h"
#include "Engine/Wait.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

struct Tasks : Support::EngineTest {
    void SetUp() override { Launch(); }

    Task<int> Doubled(int number) {
        co_await Delay(0.5);
        co_return co_await Jobs::Run([number] { return number * 2; });
    }

    // The unnamed argument lives as long as the task does, so its use count shows when the task is
    // released.
    Task<> Store(int number, std::shared_ptr<void> /*held*/ = {}) { Stored = co_await Doubled(number); }

    Task<> StopOwnScope(TaskScope* scope) {
        co_await NextFrame();
        scope->Stop();
        // Stopping the scope does not cut the task off here; it runs on to its next wait, and the
        // 2 is never stored.
        Stored = 1;
        co_await NextFrame();
        Stored = 2;
    }

    Task<> FailInAJob() {
        co_await Jobs::Run([] { throw std::runtime_error("The job broke"); });
        Stored = 1;
    }

    int Stored = 0;
};

TEST_F(Tasks, WaitForGameTimeAndJobs) {
    Scenes::Run(Store(21));
    Wait(0.5);
    EXPECT_EQ(Stored, 0);
    Step();
    EXPECT_EQ(Stored, 42);
}

TEST_F(Tasks, AreDroppedWithTheirOwnerAndReleaseWhatTheyHold) {
    const auto held = std::make_shared<int>();
    {
        TaskScope scope;
        scope.Run(Store(21, held));
        // The same moment as in the test above, one step short of the result, when the scope is
        // destroyed.
        Wait(0.5);
    }
    EXPECT_EQ(held.use_count(), 1);
    Wait(1);
    EXPECT_EQ(Stored, 0);
}

TEST_F(Tasks, MayStopTheirOwnScope) {
    TaskScope scope;
    scope.Run(StopOwnScope(&scope));
    Step(3);
    EXPECT_EQ(Stored, 1);
}

TEST_F(Tasks, LogWhatEscapesThem) {
    AllowError("The job broke");
    Scenes::Run(FailInAJob());
    Step(2);
    EXPECT_EQ(Stored, 0);
    EXPECT_EQ(CountLogged("The job broke"), 1);
}

TEST_F(Tasks, NothingOfASceneRunsAfterItUnloads) {
    Scenes::Run(Store(21));
    Tween::Sequence({}).AppendInterval(0.2f).OnComplete([&] { Stored = 1; });
    Future<Object> load;
    // The template load begins from a posted call, so it too must be dropped with the scene.
    MainThread::Post([&] { load = Template::InstantiateAsync("EmptyScene"); });
    Scenes::Load(0);

    Wait(1);

    EXPECT_EQ(Stored, 0);
    EXPECT_FALSE(load.IsDone());
}

TEST_F(Tasks, WritesLandInOrderBeforeTheProcessEnds) {
    const std::string file = Files::Combine(DataFolder(), "count");
    for (int i = 1; i <= 20; ++i) {
        Jobs::Run([file, i] { Files::Write(file, std::to_string(i)); }, Jobs::Queue::Files);
    }
    // Quitting has to finish the queued writes in order; a lost or late one would leave a number
    // other than 20.
    Quit();
    EXPECT_EQ(Files::Read(file), "20");
}

} // namespace
