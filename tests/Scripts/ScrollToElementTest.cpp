/*
 * Checks how a horizontal strip of tabs scrolls to a chosen tab, reacts to the wheel and snaps to
 * an element. Each test moves the strip, waits for the motion to end and compares the offset.
 */
#include "Scripts/ScrollToElement.h"

#include "Scripts/Game/Common/UiExtensions.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

/// Ten tabs of 300 units in a strip of 1080.
class TabStripTest : public Support::EngineTest {
protected:
    void SetUp() override {
        Launch();
        _strip = ScrollView(Instantiate(R"(ScrollView {
            id: strip; width: 1080; height: 200; horizontal: true
            Attach { type: "ScrollToElement"; property Item scrollRect: strip }
            Row { Repeater { model: 10; Tappable { objectName: "tab"; width: 300; height: 200 } } }
        })"));
        _scroller = _strip.GetComponent<ScrollToElement>();
        _tabs = FindAll("tab");
        // Tabs are later addressed by their place in this order, counted from 0.
        for (const Object& tab : _tabs) {
            _scroller->AddItem(tab);
        }
    }

    ScrollView _strip;
    Ref<ScrollToElement> _scroller;
    std::vector<Object> _tabs;
};

TEST_F(TabStripTest, CentresATabAsFarAsTheEndsAllow) {
    // Tab 5 has its centre at 1650, less half the strip gives 1110. Tab 9 would need 2310 but the
    // end is 3000 - 1080 = 1920, and tab 1 would need -90. Indices 10 and -1 do not exist and
    // leave the strip at 1920.
    for (const auto& [index, offset] : {std::pair{5, 1110}, {9, 1920}, {10, 1920}, {-1, 1920}, {1, 0}}) {
        _scroller->ScrollToItem(index);
        Wait(0.6);
        EXPECT_NEAR(_strip.GetOffset(), offset, 0.01) << index;
    }
}

TEST_F(TabStripTest, ThePlainWheelMovesItAndARepeatedRequestLeavesItThere) {
    Wheel({540, 1820}, -2);
    Wait(0.5);
    EXPECT_EQ(_strip.GetOffset(), 480);

    // Index 0 already counts as the current tab although nobody asked for it, so the strip does
    // not return to 0.
    _scroller->ScrollToItem(0);
    Wait(0.6);
    EXPECT_EQ(_strip.GetOffset(), 480);
}

TEST_F(TabStripTest, SnapToLeavesAMarginAndEndsTheCoasting) {
    Common::Extensions::SnapTo(_strip, _tabs[2]);
    EXPECT_EQ(_strip.GetOffset(), 600 - 192);

    // Dragging 400 units from 408 passes 600, and the strip stays where it was released instead of
    // gliding on.
    Drag({900, 1820}, {500, 1820});
    const float released = _strip.GetOffset();
    Wait(1);
    EXPECT_GT(released, 600);
    EXPECT_EQ(_strip.GetOffset(), released);
}

} // namespace
