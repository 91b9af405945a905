/*
 * Drives components that switch objects or their look, and checks the outcome by what can be
 * found, what can be pressed and what colour is drawn. The first three tests share an item with
 * buttons a, b and c, built by Make. The last builds its own scene and compares pixels at the
 * centres of two pictures, before and after switching.
 */
#include "Engine/Widgets/Image.h"
#include "Support/EngineTest.h"
#include "Varnholt/UIExtensions/LevelComponent.h"
#include "Varnholt/UIExtensions/RadioButtonComponent.h"
#include "Varnholt/UIExtensions/ShaderSwitcher/ShaderSwitcherCollector.h"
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
        // The attach text lands in the same item as the buttons, so it can name them by id, while
        // Find uses objectName; each button needs both.
        return Instantiate("Item { Attach { " + attach + R"( }
            Tappable { id: a; objectName: "a" } Tappable { id: b; objectName: "b" } Tappable { id: c; objectName: "c" } })")
            .GetComponent<T>();
    }

    std::string Shown() const {
        return std::string(Find("a") ? "a" : "") + (Find("b") ? "b" : "") + (Find("c") ? "c" : "");
    }
};

TEST_F(SwitchTest, AToggleShowsItsStoredStateBeforeInvertingIt) {
    const auto toggle =
        Make<ToggleComponent>(R"(type: "ToggleComponent"; property Item onObject: a; property Item offObject: b)");
    toggle->OnChange();
    EXPECT_EQ(Shown(), "bc");
    toggle->OnChange();
    EXPECT_EQ(Shown(), "ac");
}

TEST_F(SwitchTest, LevelsCountFromOne) {
    const auto level = Make<LevelComponent>(
        R"(type: "LevelComponent"; property var levelImages: [a, b]; property var backImages: [c])");
    // Level 1 picks the first image, a, not the one at index 1; the back image c stays visible.
    level->SetLevel(1);
    EXPECT_EQ(Shown(), "ac");
    level->SetToggle(2);
    level->SetMaxLevel(0);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(SwitchTest, OnlyTheChosenRadioButtonIsLockedAlsoWhenItIsTheFirst) {
    const auto radio = Make<RadioButtonComponent>(R"(type: "RadioButtonComponent"; property var buttons: [a, b, c])");
    for (const int chosen : {0, 2, 0}) {
        radio->SetActiveButton(chosen);
        EXPECT_EQ(Button(Find("a")).IsInteractable(), chosen != 0);
        EXPECT_EQ(Button(Find("c")).IsInteractable(), chosen != 2);
    }
}

using ShaderSwitcherPixels = SwitchTest;

// The alias gives this test its own suite name while keeping the same fixture. The null in
// shaderSwitchers checks that the collector copes with an empty entry, and the extra Item around
// "plain" that switching reaches nested pictures.
TEST_F(ShaderSwitcherPixels, TheDisabledMaterialSparesImmuneObjectsButTheSpriteDoesNot) {
    const Object root = Instantiate(R"(Item {
        id: root
        Attach { type: "ShaderSwitcherCollector"; property var shaderSwitchers: [null, root] }
        Attach {
            type: "ShaderSwitcher"
            property Component disable: Component { Rectangle { property var source; color: "blue" } }
            property string spriteNormal: "🟥"; property string spriteDisable: "🟩"
            property var immunableObjects: [immune]
        }
        Item { Picture { objectName: "plain"; source: "🟥"; width: 200; height: 200 } }
        Picture { id: immune; objectName: "immune"; source: "🟥"; x: 300; width: 200; height: 200 }
    })");
    const auto colourOf = [this](const char* name) { return PixelAt(CenterOf(Find(name))); };
    // Red is measured, not written as numbers, because the emoji's exact shade depends on the font
    // that draws it.
    const Color32 red = colourOf("plain");

    root.GetComponent<ShaderSwitcherCollector>()->SetDisable();
    EXPECT_EQ(colourOf("plain"), (Color32{0, 0, 255, 255}));
    // More green than red shows that the immune picture did get the disabled sprite, but not the
    // blue material.
    EXPECT_GT(colourOf("immune").G, colourOf("immune").R);

    root.GetComponent<ShaderSwitcher>()->Toggle();
    EXPECT_EQ(colourOf("plain"), red);
    EXPECT_EQ(colourOf("immune"), red);
}

} // namespace
