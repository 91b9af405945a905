/*
 * Runs the small UI animations against the engine's clock and samples scale, rotation or text at
 * chosen moments. Each test builds its element from an inline template, starts the effect and then
 * waits, so the expected values depend on the durations and easing of the effects.
 */
#include "Scripts/Game/Common/PressFeedback.h"
#include "Scripts/Game/Common/Spinner.h"
#include "Scripts/Game/Common/UiExtensions.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

class AnimationTest : public Support::EngineTest {
    void SetUp() override { Launch(); }
};

TEST_F(AnimationTest, APressedCellGrowsBackAlsoWhenItsListTakesTheTouchOver) {
    // The cell is taller than the view, so the list can scroll and claim the touch.
    Instantiate(R"(ScrollView { width: 1080; height: 1920; Tappable { objectName: "cell"; width: 1080; height: 4000
        Item { objectName: "face" } } })");
    const Object face = Find("face");
    Common::PressFeedback::Connect(this, Button(Find("cell")), face);

    TouchDown({540, 900});
    Wait(0.25);
    EXPECT_FLOAT_EQ(face.GetScale(), 0.95f);

    for (const float y : {950.f, 1000.f, 1050.f}) {
        TouchMove({540, y});
    }
    // The finger is still down here: the face recovers without a TouchUp.
    Wait(0.25);
    EXPECT_FLOAT_EQ(face.GetScale(), 1);
}

TEST_F(AnimationTest, ASpinnerTurnsEvenlyUntilItIsStopped) {
    const Object icon = Instantiate("Item {}");
    Common::Spinner::Start(icon);
    // At 1.5 seconds a turn this is 2.25 turns, which leaves a quarter turn, -90 degrees; the
    // tolerance of 9 degrees is about 0.04 seconds.
    Wait(1.5 * 2.25);
    EXPECT_NEAR(icon.GetRotation(), -90, 9);

    Common::Spinner::Stop(icon);
    Wait(0.2);
    EXPECT_EQ(icon.GetRotation(), 0);
    EXPECT_FALSE(icon.IsActive());
}

TEST_F(AnimationTest, ACounterEndsOnItsValueBeforeItCallsBack) {
    const Text text(Instantiate("Label {}"));
    std::string atTheEnd;
    Common::Extensions::TweenValueAnimation(text, 100, 200, 1, [&] { atTheEnd = text.GetText(); });

    Wait(0.5);
    // The count slows towards its end: half the time covers about 86 of the 100 steps, where an
    // even pace would show 150.
    EXPECT_NEAR(std::stoi(text.GetText()), 186, 2);
    Wait(0.6);
    EXPECT_EQ(atTheEnd, "200");
}

TEST_F(AnimationTest, APulseComesEveryFiveSecondsAndLeavesNoSwellingWhenCutShort) {
    const Object badge = Instantiate(R"(Item { Attach { type: "LoopScaleComponent"; property real scaleUp: 1.5 } })");

    Wait(0.6);
    EXPECT_NEAR(badge.GetScale(), 1.5, 0.05);
    Wait(4);
    EXPECT_EQ(badge.GetScale(), 1);
    Wait(0.6);
    EXPECT_NEAR(badge.GetScale(), 1.5, 0.05);

    // At 5.2 seconds the second pulse is at its height, so a scale kept from the interruption
    // would show below.
    badge.SetActive(false);
    badge.SetActive(true);
    Wait(1);
    EXPECT_EQ(badge.GetScale(), 1);
}

} // namespace
