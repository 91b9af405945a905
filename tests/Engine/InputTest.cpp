/*
 * Drives the screen with simulated fingers, mouse, wheel and keys, and checks what the controls
 * and the input state report. The fixture places one button and counts its clicks, and a later
 * test uses the same counter for a toggle. Positions are in the game's own screen units, with y
 * growing upward, whatever the size of the window.
 */
#include "Engine/Input.h"

#include "Engine/Qt/Host.h"
#include "Engine/Qt/Items.h"
#include "Engine/Screen.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/InputField.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/UiRaycaster.h"
#include "Support/EngineTest.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Engine;

namespace {

struct Pointer : Support::EngineTest {
    void SetUp() override {
        Launch();
        Ok = Button(Instantiate(R"(PillButton { x: 100; y: 100; text: "OK" })"));
        Ok.OnClick().Add(this, [this] { ++Clicks; });
    }

    Button Ok;
    int Clicks = 0;
};

TEST_F(Pointer, AButtonAnswersFingerAndMouseUnlessItIsNotInteractable) {
    Tap(Ok);
    MouseDown(CenterOf(Ok));
    MouseUp();
    EXPECT_EQ(Clicks, 2);

    Ok.SetInteractable(false);
    Tap(Ok);
    EXPECT_EQ(Clicks, 2);
}

TEST_F(Pointer, TheLockCoversTheFieldAndDropsAPressUnderWay) {
    // Switching this off is the lock: controls stop answering, while every point asked about
    // counts as covered by the interface.
    const UiRaycaster raycaster(Find("canvas"));
    const Vector2 openField{500, 500};
    EXPECT_FALSE(Input::IsOverUi(openField));
    EXPECT_TRUE(Input::IsOverUi(CenterOf(Ok)));

    // The press begins before the lock and ends under it, and the full tap falls under it; neither
    // may click.
    TouchDown(CenterOf(Ok));
    raycaster.SetEnabled(false);
    TouchUp();
    TapAt(CenterOf(Ok));
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Input::IsOverUi(openField));

    raycaster.SetEnabled(true);
    Tap(Ok);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Pointer, AScaledTurnedAndShiftedControlIsHitWhereItIsDrawn) {
    const Object turned = Instantiate(R"(PillButton {
        x: 400; y: 900; scale: 1.5; rotation: 30; transformOrigin: Item.TopLeft
        transform: [Scale { xScale: 0.8 }, Translate { x: 40; y: -20 }]
    })");
    Step();
    const QQuickItem& item = *ItemOf(turned);
    int hits = 0;
    for (float x = 200; x <= 1000; x += 16) {
        for (float y = 400; y <= 1400; y += 16) {
            // Qt's own mapping from the scene to the item is the reference, so the hit test is
            // compared with where Qt draws the button.
            const bool drawnThere = item.contains(item.mapFromScene(ToWindow({x, y})));
            ASSERT_EQ(Input::IsOverUi({x, y}), drawnThere) << x << ", " << y;
            hits += drawnThere;
        }
    }
    // Without this the scan could pass by missing the button altogether, with both sides false at
    // each point.
    EXPECT_GT(hits, 50);
}

TEST_F(Pointer, FingersAreReportedPhaseByPhase) {
    TouchDown({500, 500});
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].Position, (Vector2{500, 500}));

    TouchDown({700, 500}, 1);
    TouchMove({700, 540}, 1);
    ASSERT_EQ(Input::Touches().size(), 2);
    // Only the second finger moved, so the first is reported as stationary and the second with its
    // change of 40.
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].Delta, (Vector2{0, 40}));

    TouchUp(0);
    // A lifted finger is still listed once as ended, and is gone later.
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    TouchUp(1);
    Wheel({300, 400}, -2);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::WheelSteps(), -2);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{300, 400}));
}

TEST_F(Pointer, AResizedWindowShowsTheSameScreen) {
    const Vector2 center = CenterOf(Ok);
    Host::Current().Window().resize(900, 480);
    Step(2);

    // The window turns from the game's upright shape to a wide one, yet the size and the button's
    // place in game units stay the same.
    EXPECT_EQ(Screen::Size(), (Vector2{1080, 1920}));
    EXPECT_NEAR((CenterOf(Ok) - center).Length(), 0, 0.1);
    Tap(Ok);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Pointer, SwitchesAndTextBoxesTakeThePlayersChanges) {
    const Toggle toggle(Instantiate("ToggleSwitch { y: 400 }"));
    toggle.OnToggled().Add(this, [this] { ++Clicks; });
    // Setting the toggle from code must not raise the event, so the tap that turns it off accounts
    // for the single count.
    toggle.SetOn(true);
    Tap(toggle);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(Clicks, 1);

    const InputField name(Instantiate("TextBox { y: 600 }"));
    Tap(name);
    // The backspace removes one whole letter, though each of these takes two bytes in UTF-8.
    Type("Аняя\b");
    EXPECT_EQ(name.GetText(), "Аня");
}

} // namespace
