/*
 * Compares rendered pixels to show how a disabled look reaches an ordinary picture and one listed
 * as immune. The collector passes the change to the switcher on the same object, and Toggle brings
 * both pictures back.
 */
#include "Support/EngineTest.h"
#include "Varnholt/UIExtensions/ShaderSwitcher/ShaderSwitcherCollector.h"

using namespace Engine;
using namespace Varnholt::UIExtensions;

using ShaderSwitcherPixels = Support::EngineTest;

TEST_F(ShaderSwitcherPixels, TheDisabledMaterialSparesImmuneObjectsButTheSpriteDoesNot) {
    Launch();
    // The list given to the collector starts with null, which it has to pass over to reach root.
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
    // Measured rather than written down, because the exact red of the symbol depends on the font
    // that draws it.
    const Color32 red = colourOf("plain");

    root.GetComponent<ShaderSwitcherCollector>()->SetDisable();
    EXPECT_EQ(colourOf("plain"), (Color32{0, 0, 255, 255}));
    // The immune picture escapes the blue material but still changes to the green sprite.
    EXPECT_GT(colourOf("immune").G, colourOf("immune").R);

    root.GetComponent<ShaderSwitcher>()->Toggle();
    EXPECT_EQ(colourOf("plain"), red);
    EXPECT_EQ(colourOf("immune"), red);
}
