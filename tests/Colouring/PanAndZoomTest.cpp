/*
 * Sends touches, mouse, wheel and touchpad gestures to the field and checks where the camera ends
 * up and how many cells were painted. Several tests note the world point under a pointer, make a
 * gesture and expect the same point there afterwards. The camera starts at size 5, the widest, and
 * a smaller size is a closer view.
 */
#include "Support/ColouringTest.h"

using namespace Engine;

namespace {

// The middle of the screen, so the world point under it is the camera's position.
constexpr Vector2 kCenter{540, 960};

class PanAndZoom : public Support::ColouringTest {
protected:
    /// The left half is of the current colour.
    void SetUp() override {
        Start(MakeGame(140, [](int x, int) { return x / 70; }));
    }

    float Size() const { return Player->Camera().GetOrthographicSize(); }
    Vector2 Under(Vector2 point) const { return Player->Camera().ScreenToWorldPoint(point); }
};

TEST_F(PanAndZoom, TouchesPaintFromASizeOfFourFifths) {
    LookAt({-1, 0}, 0.81f);
    TapAt(kCenter);
    EXPECT_EQ(PaintedCount(), 0);
    // The limit itself still allows painting.
    LookAt({-1, 0}, 0.8f);
    TapAt(kCenter);
    EXPECT_EQ(PaintedCount(), 1);
}

TEST_F(PanAndZoom, AFingerPansUntilItFindsACellToPaint) {
    // Just right of the middle the cells are not of the current colour, so the press pans.
    LookAt({0.2f, 0}, 0.5f);
    const Vector2 held = Under(kCenter);
    TouchDown(kCenter);
    TouchMove(kCenter + Vector2{60, 40});
    EXPECT_LT((Under(kCenter + Vector2{60, 40}) - held).Length(), 1e-4);

    const Vector2 panned = Under(kCenter);
    // At size 0.5 a pixel is 1 / 1920 of a unit, and the pan has left the camera at about 0.169.
    // The finger is now at about -0.06, in the left half, and paints. After that, moving on to 900
    // no longer pans.
    TouchMove({100, 960});
    TouchMove({900, 960});
    TouchUp();
    Wait(0.5);
    EXPECT_EQ(PaintedCount(), 1);
    EXPECT_EQ(Under(kCenter), panned);
}

TEST_F(PanAndZoom, ATouchThatBeganOnTheControlsNeverPans) {
    LookAt({1, 0}, 0.5f);
    Drag({540, 1900}, kCenter);
    Wheel({540, 1900}, -3);
    Wait(0.5);
    EXPECT_EQ(Under(kCenter), (Vector2{1, 0}));
    EXPECT_EQ(Size(), 0.5f);
}

TEST_F(PanAndZoom, TheMousePansAsAFingerDoes) {
    LookAt({0.2f, 0}, 0.5f);
    const Vector2 held = Under(kCenter);
    MouseDown(kCenter);
    MouseMove(kCenter + Vector2{60, 40});
    EXPECT_LT((Under(kCenter + Vector2{60, 40}) - held).Length(), 1e-4);
    MouseUp();
    EXPECT_EQ(PaintedCount(), 0);
}

TEST_F(PanAndZoom, ATouchpadPinchZoomsAboutThePointer) {
    const Vector2 pointer{300, 1300};
    const Vector2 held = Under(pointer);
    TouchpadPinch(pointer, 2);
    EXPECT_FLOAT_EQ(Size(), 2.5f);
    EXPECT_LT((Under(pointer) - held).Length(), 1e-4);

    // A factor of 0.1 would make the size 25, but it stops at 5.
    TouchpadPinch(pointer, 0.1f);
    EXPECT_EQ(Size(), 5);
}

TEST_F(PanAndZoom, TheWheelZoomsAboutThePointerAllTheWayIn) {
    const Vector2 pointer{300, 1300};
    const Vector2 held = Under(pointer);
    for (int notch = 0; notch < 20; ++notch) {
        Wheel(pointer, 1);
    }
    EXPECT_FLOAT_EQ(Size(), 0.28f);
    EXPECT_LT((Under(pointer) - held).Length(), 1e-4);
    EXPECT_FALSE(Find("preview"));

    Tap("zoomOut");
    Wait(0.3);
    EXPECT_EQ(Size(), 5);
    EXPECT_FALSE(Find("zoomOut"));
    EXPECT_TRUE(Find("preview"));
}

TEST_F(PanAndZoom, APinchScalesByTheFingersDistanceAndTheRemainingFingerMayPaint) {
    LookAt({-1, 0}, 2);
    TouchDown({500, 960}, 0);
    TouchDown({600, 960}, 1);
    const Vector2 held = Under({700, 960});
    // The distance grows from 100 to 400, so the size becomes 2 * 100 / 400 = 0.5. The fixed point
    // is 700, midway between the fingers' new places.
    TouchMove({900, 960}, 1);
    EXPECT_NEAR(Size(), 0.5f, 1e-4);
    EXPECT_LT((Under({700, 960}) - held).Length(), 1e-4);
    EXPECT_EQ(PaintedCount(), 0);

    TouchUp(1);
    TouchMove({480, 960}, 0);
    EXPECT_EQ(PaintedCount(), 1);
}

TEST_F(PanAndZoom, AFlingSlowsToThreePercentInASecondAndStops) {
    // Starting at 1 leaves the fling room to die out before the bound at -2.
    LookAt({1, 0}, 5);
    Drag(kCenter, kCenter + Vector2{100, 0}, 5);
    const auto stepLength = [&] {
        const Vector2 before = Under(kCenter);
        Step();
        return before.X - Under(kCenter).X;
    };
    const float first = stepLength();
    ASSERT_GT(first, 0.03f);
    Step(59);
    EXPECT_NEAR(stepLength() / first, 0.03f, 1e-3);
    Wait(1);
    EXPECT_EQ(stepLength(), 0);
}

TEST_F(PanAndZoom, AFlingEndsAtTheBoundsOrAtAPressOnAButton) {
    Drag(kCenter, kCenter + Vector2{400, 400}, 2);
    Wait(2);
    EXPECT_EQ(Under(kCenter), (Vector2{-2, -2}));

    Drag(kCenter, kCenter - Vector2{100, 100}, 2);
    Tap("bomb");
    Controller->CloseGame();
    Wait(1);
    // A fling still running would have carried the camera away from here.
    EXPECT_EQ(Under(kCenter), (Vector2{0, -1}));
    EXPECT_FALSE(Find("field"));
}

} // namespace
