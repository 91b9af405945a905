/*
 * Attaches one switching component at a time to an item holding three named buttons, calls its
 * methods and checks which buttons can still be found or pressed. The component keeps its state
 * between calls, so the steps of a test build on one another and their order matters.
 */
#include "Support/EngineTest.h"
#include "Varnholt/UIExtensions/LevelComponent.h"
#include "Varnholt/UIExtensions/RadioButtonComponent.h"
#include "Varnholt/UIExtensions/ToggleComponent.h"

using namespace Engine;
using namespace Varnholt::UIExtensions;

namespace {

class SwitchTest : public Support::EngineTest {
protected:
    void SetUp() override { Launch(); }

    /// An object with the given Attach and three buttons a, b and c.
    template <class T>
    Ref<T> Make(const std::string& attach) {
        return Instantiate("Item { Attach { " + attach + R"( }
            Tappable { id: a; objectName: "a" } Tappable { id: b; objectName: "b" } Tappable { id: c; objectName: "c" } })")
            .GetComponent<T>();
    }

    // Relies on Find giving nothing for a button that is switched off, so "bc" means a is hidden.
    std::string Shown() const {
        return std::string(Find("a") ? "a" : "") + (Find("b") ? "b" : "") + (Find("c") ? "c" : "");
    }
};

TEST_F(SwitchTest, AToggleShowsItsStoredStateBeforeInvertingIt) {
    const auto toggle =
        Make<ToggleComponent>(R"(type: "ToggleComponent"; property Item onObject: a; property Item offObject: b)");
    // The stored state starts as off, so this call hides a and shows b, then flips the state to on
    // for the next call.
    toggle->OnChange();
    EXPECT_EQ(Shown(), "bc");
    toggle->OnChange();
    EXPECT_EQ(Shown(), "ac");
}

TEST_F(SwitchTest, LevelsCountFromOne) {
    const auto level = Make<LevelComponent>(
        R"(type: "LevelComponent"; property var levelImages: [a, b]; property var backImages: [c])");
    level->SetLevel(1);
    EXPECT_EQ(Shown(), "ac");
    level->SetToggle(2);
    level->SetMaxLevel(0);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(SwitchTest, OnlyTheChosenRadioButtonIsLockedAlsoWhenItIsTheFirst) {
    const auto radio = Make<RadioButtonComponent>(R"(type: "RadioButtonComponent"; property var buttons: [a, b, c])");
    // Going back to 0 after 2 also proves that the first button is unlocked in between.
    for (const int chosen : {0, 2, 0}) {
        radio->SetActiveButton(chosen);
        EXPECT_EQ(Button(Find("a")).IsInteractable(), chosen != 0);
        EXPECT_EQ(Button(Find("c")).IsInteractable(), chosen != 2);
    }
}

} // namespace
