/*
 * Runs a service container inside a launched engine and compares the order in which its services
 * are initialised, ticked, disposed and destroyed. The sample services report each step to one
 * shared journal through Note, which can also throw at a chosen step. SetUp empties that state and
 * creates the Locator's scene object, but leaves the call to Init to the test, since several tests
 * act before it. The last test is separate and checks a holder that keeps records by class.
 */
#include "Support/EngineTest.h"
#include "Varnholt/CustomFrameLoop/Loops.h"
#include "Varnholt/DIContainer/DIContainer.h"
#include "Varnholt/DIContainer/TickableComponent.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Varnholt::DIContainer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Sample {

// Global because Bind creates the workers without arguments, so they have no other way to reach
// the test.
std::vector<std::string> journal;
/// The step that throws when its turn comes.
std::string failingStep;

// The step is recorded before the throw, so a failing step still shows in the journal. Destructors
// report here too, so failingStep must not name an "end" step: an exception leaving a destructor
// ends the process.
void Note(const std::string& step) {
    journal.push_back(step);
    if (step == failingStep) {
        throw std::runtime_error("planned failure");
    }
}

// The letter makes each instantiation a class of its own, so that a container which looks services
// up by class can tell A from B.
template <char kName>
struct Worker : IInitializable, ITickable, IDisposable {
    ~Worker() override { Note(std::string("end ") + kName); }
    void Initialize() override { Note(std::string("init ") + kName); }
    void Tick() override { Note(std::string("tick ") + kName); }
    void Dispose() override { Note(std::string("dispose ") + kName); }
};

// Has none of the three roles, so it never appears in the journal and can only be found by lookup.
struct Plain {};

// Belongs to a scene object rather than being created by a binding, so it reaches the container
// through Inject. The name is set after creation and must be in place before Inject, which already
// notes it.
struct Guest : TickableComponent<Guest>, IInitializable {
    void Initialize() override { Note("init " + Name); }
    void Tick() override { Note("tick " + Name); }

    std::string Name;
};

// Makes Init public so that a test decides when the start-up happens. Plain is bound between the
// two workers to show that a service without roles doesn't disturb the order of the others.
struct Locator : DIContainer<Locator> {
    using Container::Init;

    void InstallBindings() override {
        Bind<Worker<'A'>>();
        Bind<Plain>();
        Bind<Worker<'B'>>();
    }
};

struct Record : Varnholt::DataHolder::BaseData {};

// Evaluated during static initialisation, so both type names are known before a scene text
// mentions them.
const bool kRegistered = RegisterComponent<Locator>("SampleLocator") && RegisterComponent<Guest>("SampleGuest");

class ContainerTest : public Support::EngineTest {
protected:
    void SetUp() override {
        journal.clear();
        failingStep.clear();
        Launch();
        Instantiate(R"(Item { Attach { type: "SampleLocator" } })");
    }

    /// What is noted in one frame, once changes to the frame loop have taken effect.
    std::vector<std::string> OneFrame() {
        // The first step lets pending additions and removals settle and its notes are dropped;
        // only the second is reported. The exchange leaves the journal empty for whatever the test
        // does next.
        Step();
        journal.clear();
        Step();
        return std::exchange(journal, {});
    }
};

TEST_F(ContainerTest, RolesRunInBindingOrderAndNothingOutlivesTheScene) {
    Locator::Instance()->Init();
    EXPECT_THAT(journal, ElementsAre("init A", "init B"));
    EXPECT_THAT(OneFrame(), ElementsAre("tick A", "tick B"));

    Scenes::Load(0);
    Step();
    // The old scene still gets one tick in the step that replaces it. Disposal then follows
    // binding order, while destruction runs in reverse.
    EXPECT_THAT(journal, ElementsAre("tick A", "tick B", "dispose A", "dispose B", "end B", "end A"));
    EXPECT_THAT(OneFrame(), IsEmpty());
    EXPECT_FALSE(Locator::Instance());
    EXPECT_EQ(GetService<Plain>(), nullptr);
}

TEST_F(ContainerTest, ServicesAreFoundByTheirExactClassAndTheNewestWins) {
    // The Locator already exists here, but its bindings are installed only by Init.
    EXPECT_EQ(GetService<Plain>(), nullptr);
    EXPECT_EQ(CountLogged("<color=red> Data Sample.Plain not exist </color>"), 1);
    EXPECT_THROW(Service<Plain>(), std::logic_error);

    // Bound ahead of Init, which then adds a second A from InstallBindings. Lookup returns the
    // newer one, yet both keep ticking, the older first.
    const auto& older = Locator::Instance()->Bind<Worker<'A'>>();
    Locator::Instance()->Init();
    EXPECT_NE(&Service<Worker<'A'>>(), &older);
    EXPECT_EQ(GetService<ITickable>(), nullptr);
    EXPECT_THAT(OneFrame(), ElementsAre("tick A", "tick A", "tick B"));

    // Plain was never tickable, so nothing changes. The next removal names a class that is present
    // twice and takes out just one of the two.
    Locator::Instance()->RemoveMissingTickable(typeid(Plain));
    EXPECT_THAT(OneFrame(), ElementsAre("tick A", "tick A", "tick B"));
    Locator::Instance()->RemoveMissingTickable(typeid(Worker<'A'>));
    EXPECT_THAT(OneFrame(), ElementsAre("tick A", "tick B"));
}

TEST_F(ContainerTest, AnInjectedComponentIsInitialisedAtOnceAndTicksUntilItEnds) {
    const Object first = Instantiate(R"(Item { Attach { type: "SampleGuest" } })");
    const Object second = Instantiate(R"(Item { Attach { type: "SampleGuest" } })");
    Guest& one = *first.GetComponent<Guest>();
    Guest& two = *second.GetComponent<Guest>();
    one.Name = "1";
    two.Name = "2";
    // Injected before Init, so its note precedes those of the bound services, and Init doesn't
    // initialise it again.
    Locator::Instance()->Inject(one);
    Locator::Instance()->Init();
    EXPECT_THAT(journal, ElementsAre("init 1", "init A", "init B"));

    // Injecting the same component again doesn't make it tick twice: "tick 1" is expected once
    // below. The second guest joins after Init and so ticks behind A and B.
    Locator::Instance()->Inject(one);
    Locator::Instance()->Inject(two);
    EXPECT_EQ(GetService<Guest>(), &two);
    EXPECT_THAT(OneFrame(), ElementsAre("tick 1", "tick A", "tick B", "tick 2"));

    // The one that ends goes, though it is not the first of its class.
    second.Destroy();
    EXPECT_THAT(OneFrame(), ElementsAre("tick 1", "tick A", "tick B"));
    // Lookup doesn't fall back to the first guest, although that one is still ticking.
    EXPECT_EQ(GetService<Guest>(), nullptr);
    first.Destroy();
    EXPECT_THAT(OneFrame(), ElementsAre("tick A", "tick B"));
}

TEST_F(ContainerTest, AFailedInitialisationStopsTheStartUp) {
    failingStep = "init A";
    EXPECT_THROW(Locator::Instance()->Init(), std::runtime_error);
    // Three frames without a note show that neither B's initialisation nor any tick follows the
    // failure.
    Step(3);
    EXPECT_THAT(journal, ElementsAre("init A"));
}

TEST_F(ContainerTest, AFailedDisposalLeavesTheLaterServicesUndisposed) {
    AllowError("planned failure");
    Locator::Instance()->Init();
    failingStep = "dispose A";
    // Drops the two init notes, so that the list below starts with the last ticks. B is missing
    // its disposal there but is still destroyed.
    journal.clear();
    Scenes::Load(0);
    Step();
    EXPECT_THAT(journal, ElementsAre("tick A", "tick B", "dispose A", "end B", "end A"));
    EXPECT_THAT(OneFrame(), IsEmpty());
}

TEST_F(ContainerTest, AFailedTickCostsOnlyTheRestOfThatFrame) {
    AllowError("planned failure");
    Locator::Instance()->Init();
    failingStep = "tick A";
    // OneFrame runs two frames and A throws in both. That A is noted in the second shows that a
    // throwing service stays registered.
    EXPECT_THAT(OneFrame(), ElementsAre("tick A"));
    failingStep.clear();
    EXPECT_THAT(OneFrame(), ElementsAre("tick A", "tick B"));
}

TEST_F(ContainerTest, TheFixedStepPhaseIsGoneOnceItHasStarted) {
    Locator::Instance()->Init();
    EXPECT_THAT([] { Varnholt::CustomFrameLoop::Loops::FixedUpdate().Start([] {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("System not found")));
}

using DataHolderTest = Support::EngineTest;

TEST_F(DataHolderTest, KeepsTheLatestRecordOfEachExactClass) {
    using Varnholt::DataHolder::BaseData;
    Launch();
    Varnholt::DataHolder::DataHolderManager holder;
    EXPECT_EQ(holder.GetData<Record>(), nullptr);
    EXPECT_EQ(CountLogged("<color=red> Data Sample.Record not exist </color>"), 1);

    std::vector<std::shared_ptr<BaseData>> announced;
    // Looking the record up inside the handler proves that the holder stores it before announcing
    // it.
    holder.EventUpdateData.Add(this, [&](const std::shared_ptr<BaseData>& record) {
        EXPECT_EQ(holder.GetData<Record>(), record);
        announced.push_back(record);
    });
    // Held through base pointers, so the holder has to file them by their dynamic class. That is
    // why the lookup for BaseData itself finds nothing at the end.
    const std::shared_ptr<BaseData> first = std::make_shared<Record>();
    const std::shared_ptr<BaseData> second = std::make_shared<Record>();
    holder.SetData(first);
    holder.SetData(second);
    EXPECT_THAT(announced, ElementsAre(first, second));
    EXPECT_EQ(holder.GetData<BaseData>(), nullptr);
}

} // namespace Sample
