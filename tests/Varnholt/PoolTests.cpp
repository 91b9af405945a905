/*
 * Checks three component pools and a loader of templates by looking at the objects they leave in
 * the scene. Make launches the engine and builds a pool whose used instances sit under "shown" and
 * idle ones under "stored", so counting children tells the pool's state. The dynamic pool and the
 * loader need other scenes and set up their own.
 */
#include "Support/EngineTest.h"
#include "Varnholt/Pool/PoolFactories.h"
#include "Varnholt/ResourceLoad/ResourceLoadManager.h"

using namespace Engine;
using namespace Varnholt::Pool;

namespace {

struct Bead : Component {};
struct Needle : Component {};

const bool kRegistered = RegisterComponent<Bead>("Bead") && RegisterComponent<Needle>("Needle");

class PoolTest : public Support::EngineTest {
protected:
    // The Attach block is left open on purpose: the argument supplies the factory's type and
    // templates, and the final braces close the block and the item. Launch is called here, so a
    // test must not call it as well.
    template <class Factory>
    Ref<Factory> Make(const std::string& attach) {
        Launch();
        return Instantiate(R"(Item {
            Item { id: shown; objectName: "shown" }
            Item { id: stored; objectName: "stored" }
            Component { id: bead; Item { Attach { type: "Bead" } } }
            Component { id: needle; Item { Attach { type: "Needle" } } }
            Attach { property Item content: shown; property Item poolStorage: stored; property int count: 2
        )" + attach + "} }")
            .GetComponent<Factory>();
    }

    /// How many instances are in use, and how many are idle.
    std::pair<int, int> Counts() const {
        return {Find("shown").GetChildren().size(), Find("stored").GetChildren().size()};
    }
};

TEST_F(PoolTest, InstancesAreReusedAndMadeOnlyWhenNoneIsIdle) {
    const auto pool = Make<ComponentPoolFactory>(R"(type: "ComponentPoolFactory"; property Component template: bead)");
    // Both instances asked for by count exist before the first Get.
    EXPECT_EQ(Counts(), std::pair(0, 2));

    const Ref<Bead> first = pool->Get<Bead>();
    pool->Get<Bead>();
    pool->Release(*first);
    // A repeated release must not store the instance twice. If it did, the second Get below would
    // hand out the same bead again instead of making a third.
    pool->Release(*first);
    EXPECT_FALSE(first->IsActiveAndEnabled());
    EXPECT_EQ(pool->Get<Bead>(), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_NE(pool->Get<Bead>(), first);
    EXPECT_EQ(Counts(), std::pair(3, 0));

    pool->ReleaseAllInstances();
    EXPECT_EQ(Counts(), std::pair(0, 3));
    pool->Get<Bead>();
    pool->Dispose();
    // The instances are counted as gone only after a frame has passed.
    Step();
    EXPECT_EQ(Counts(), std::pair(0, 0));
}

TEST_F(PoolTest, SeveralTemplatesAreToldApartByClass) {
    const auto pool = Make<MultiplyComponentPoolFactory>(
        R"(type: "MultiplyComponentPoolFactory"; property var templates: [bead, needle])");
    const Ref<Needle> needle = pool->Get<Needle>();
    ASSERT_TRUE(needle);
    EXPECT_TRUE(pool->Get<Bead>());
    // No template carries this class, so the result is empty and nothing is taken from the store.
    EXPECT_FALSE(pool->Get<DynamicPoolFactory>());
    // Two of each template make four; one needle and one bead are in use.
    EXPECT_EQ(Counts(), std::pair(2, 2));
    pool->Release(*needle);
    EXPECT_EQ(Counts(), std::pair(1, 3));
}

TEST_F(PoolTest, ADynamicPoolMakesInstancesOnlyWhenAskedAndKeepsThemUnderItself) {
    Launch();
    const Object owner = Instantiate(R"(Item {
        objectName: "owner"
        Component { id: bead; Item { objectName: "bead"; Attach { type: "Bead" } } }
        Attach { type: "DynamicPoolFactory"; property Component template: bead }
    })");
    const auto pool = owner.GetComponent<DynamicPoolFactory>();
    // Unlike the pools above, nothing is built ahead.
    EXPECT_TRUE(owner.GetChildren().empty());

    const Ref<Bead> first = pool->Get<Bead>();
    pool->Release(*first);
    EXPECT_FALSE(first->GetObject().IsActive());
    EXPECT_EQ(pool->Get<Bead>(), first);
    EXPECT_NE(pool->Get<Bead>(), first);
    EXPECT_EQ(FindAll("owner/bead").size(), 2u);
}

using ResourceLoadTest = Support::EngineTest;

TEST_F(ResourceLoadTest, EveryLoadMakesItsOwnInstanceLaterAndAnUnknownKeyNone) {
    AllowError("NoSuchKey");
    Launch();
    Varnholt::ResourceLoad::ResourceLoadManager loader;
    int beads = 0;
    int templates = 0;
    for (const char* key : {"LoadedBead", "NoSuchKey"}) {
        // An empty result would add 100, so a total of 1 proves that the unknown key never reached
        // the callback. The counters are captured by reference, so the loads have to finish within
        // this test.
        loader.LoadTemplate<Bead>(key, [&](const Ref<Bead>& bead) { beads += bead ? 1 : 100; });
        // Loading without a callback still creates an instance, hence two objects at the end.
        // LoadResources delivers only the template and adds none.
        loader.LoadTemplate<Bead>(key, {});
        loader.LoadResources(key, [&](const Template&) { ++templates; });
    }
    EXPECT_EQ(beads + templates, 0);
    Step(5);
    EXPECT_EQ(beads, 1);
    EXPECT_EQ(templates, 1);
    EXPECT_EQ(FindAll("LoadedBead").size(), 2u);
}

} // namespace
