/*
 * Checks how components live with their objects and how their fields are filled from QML. One
 * component writes each of its lifecycle calls to a shared list, which the tests empty and compare
 * after each change, so both the calls and their order matter. Another binds fields of several
 * types, once in a good template and then in faulty ones. Both are registered by name before the
 * tests run, because the templates refer to them by those names.
 */
#include "Engine/Component.h"

#include "Engine/Wait.h"
#include "Engine/Widgets/Text.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Shared by all witnesses, so that calls on different objects keep their order relative to each
// other.
std::vector<std::string> hooks;

struct Witness : Component {
    void Note(const std::string& hook) const { hooks.push_back(GetObject().GetName() + " " + hook); }

    // The note comes a frame after the start, which leaves time to disable the object in between.
    Task<> NoteLater(std::string what) {
        co_await NextFrame();
        Note(what);
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct FieldReader : Component {
    void Bind(Fields& fields) override {
        // The label is the one required field; the faulty templates below leave it out, set it to
        // null or give it a number.
        fields.Get("label", Label);
        fields.GetOptional("witnesses", Witnesses);
        fields.GetOptional("colors", Colors);
        fields.GetOptional("icons", Icons);
        fields.GetOptional("cell", Cell);
        fields.GetOptional("offset", Offset);
    }

    Text Label;
    std::vector<Ref<Witness>> Witnesses;
    std::vector<Color> Colors;
    std::vector<Sprite> Icons;
    Template Cell;
    Vector2 Offset;
};

const bool kRegistered = RegisterComponent<Witness>("Witness") && RegisterComponent<FieldReader>("FieldReader");

struct Components : Support::EngineTest {
    void SetUp() override { Launch(); }

    // Returns the notes and leaves the list empty, so each check sees just what happened since the
    // one before.
    static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }
};

TEST_F(Components, FollowTheirObjectsFromBirthToTheEndOfTheFrame) {
    // Drops whatever an earlier test left in the list.
    TakeHooks();
    const Object parent = Instantiate(R"(Item { objectName: "parent"; Attach { type: "Witness" }
        Item { objectName: "child"; visible: false; Attach { type: "Witness" } } })");
    const Object child = parent.GetChildren().at(0);
    const Ref<Witness> witness = child.GetComponent<Witness>();
    // The hidden child wakes but is not enabled, and neither object starts before the next step.
    EXPECT_THAT(TakeHooks(), ElementsAre("parent awake", "child awake", "parent enable"));

    child.SetActive(true);
    Step();
    // Enabling is immediate and comes first; both starts wait for the step, parent before child.
    EXPECT_THAT(TakeHooks(), ElementsAre("child enable", "parent start", "child start"));

    // The two ways to launch differ once the object is disabled: the task still writes its note,
    // the routine does not.
    witness->Run(witness->NoteLater("task"));
    witness->StartRoutine(witness->NoteLater("routine"));
    parent.SetActive(false);
    Step();
    EXPECT_THAT(TakeHooks(), ElementsAre("child disable", "parent disable", "child task"));

    parent.Destroy();
    // Destruction waits for the step, so the reference still holds here and turns false only
    // afterwards.
    EXPECT_TRUE(witness);
    Step();
    // No second disable is noted, since both objects were already inactive.
    EXPECT_THAT(TakeHooks(), ElementsAre("child destroy", "parent destroy"));
    EXPECT_FALSE(witness);
    EXPECT_FALSE(child);
}

TEST_F(Components, ReadTheirFieldsAlsoInsideAControlThatMovesItsChildren) {
    const Object dialog = Instantiate(R"(Dialog {
        Attach {
            type: "FieldReader"
            property Item label: text
            property list<Item> witnesses: [text]
            property var colors: [Theme.white, Theme.rose]
            property var icons: Icons.rewards
            property Component cell: Component { Label { text: "cell" } }
            property point offset: Qt.point(3, 4)
        }
        Label { id: text; text: "hello"; Attach { type: "Witness" } }
    })");

    const Ref<FieldReader> reader = dialog.GetComponent<FieldReader>();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->Label.GetText(), "hello");
    // The list is filled with the label's object and must yield the witness attached to that
    // object.
    EXPECT_EQ(reader->Witnesses.at(0)->GetObject(), reader->Label);
    EXPECT_EQ(reader->Colors.at(1).ToColor32(), (Color32{0xf2, 0x60, 0x7d, 0xff}));
    EXPECT_EQ(reader->Icons.at(1), Sprite::FromSource("💡"));
    EXPECT_EQ(Text(reader->Cell.Instantiate(dialog)).GetText(), "cell");
    EXPECT_EQ(reader->Offset, (Vector2{3, 4}));
}

TEST_F(Components, AFaultyTemplateFailsAtLoadAndSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(type: "Nobody")", "Inline.qml: Nobody is not a registered component"},
        {R"(type: "FieldReader")", R"(Inline.qml: FieldReader field "label" is not filled)"},
        {R"(type: "FieldReader"; property Item label: null)", R"(field "label" is not filled)"},
        {R"(type: "FieldReader"; property int label: 3)", R"(field "label" holds no Engine.Object)"},
    };
    for (const auto& [declaration, message] : cases) {
        const std::string qml = std::string(R"(Item { objectName: "faulty"; Attach { )") + declaration + " } }";
        EXPECT_THAT([&] { Instantiate(qml); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // A failed load must not leave a half-built object in the scene.
        EXPECT_FALSE(Find("faulty"));
    }
}

} // namespace
