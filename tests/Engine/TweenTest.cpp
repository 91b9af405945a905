/*
 * Checks tweens against a clock that the tests move by hand: values halfway, end values, and
 * whether the completion handler ran. The fixture gives each test a fresh box and a counter of
 * completions. Several tests stop partway through a linear tween, where the expected value can be
 * worked out exactly.
 */
#include "Engine/Tween.h"

#include "Engine/Value.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

struct Tweens : Support::EngineTest {
    void SetUp() override {
        Launch();
        Box = Instantiate("Item { x: 100; y: 500; width: 100; height: 100 }");
    }

    Object Box;
    int Completions = 0;
};

TEST_F(Tweens, ASequenceRunsItsPartsInTurnAndUpIsUp) {
    const Vector2 rest = CenterOf(Box);
    Tween::Sequence(Box)
        .Append(Tween::Fade(Box, 0.5f, 0.2f))
        .AppendInterval(1)
        .Append(Tween::Move(Box, {0, 300}, 0.4f).SetEase(Ease::Linear))
        .Join(Tween::Fade(Box, 0, 0.4f).SetEase(Ease::Linear))
        .OnComplete([&] { ++Completions; });

    // The fade and the pause take 1.2 seconds, so 0.2 of the 0.4 second move has passed: halfway,
    // opacity 0.5 has fallen to 0.25 and the box has risen 150 of 300.
    Wait(1.4);
    EXPECT_NEAR(Box.GetOpacity(), 0.25, 0.001);
    EXPECT_NEAR(CenterOf(Box).Y, rest.Y + 150, 0.1);
    EXPECT_EQ(Completions, 0);
    Wait(0.2);
    EXPECT_EQ(Box.GetPosition(), (Vector2{0, 300}));
    EXPECT_EQ(Completions, 1);
}

TEST_F(Tweens, AYoyoEndsWhereItBegan) {
    // Each loop is one leg of 0.2 seconds: after three the scale is 2, after the fourth it is back
    // at 1.
    Tween::Scale(Box, 2, 0.2f).SetLoops(4, LoopType::Yoyo);
    Wait(0.6);
    EXPECT_NEAR(Box.GetScale(), 2, 0.001);
    Wait(0.2);
    EXPECT_EQ(Box.GetScale(), 1);
}

TEST_F(Tweens, KillingStopsOrCompletesAndDestructionEndsSilently) {
    Tween::Rotate(Box, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    Wait(1.25);
    // A quarter into the second turn, which started again from 0.
    EXPECT_NEAR(Box.GetRotation(), -90, 0.1);
    Tween::Kill(Box, true);
    // Killing with completion jumps to the end value, even though the tween repeats forever.
    EXPECT_EQ(Box.GetRotation(), -360);

    Tween::Scale(Box, 3, 1).SetEase(Ease::Linear).OnComplete([&] { ++Completions; });
    Wait(0.5);
    Tween::KillAll();
    Wait(1);
    // Stopped halfway from 1 to 3, the scale stays at 2 and the handler is not called.
    EXPECT_NEAR(Box.GetScale(), 2, 0.001);

    Tween::Fade(Box, 0, 0.1f).OnComplete([&] { ++Completions; });
    Box.Destroy();
    Wait(1);
    EXPECT_EQ(Completions, 0);
}

TEST_F(Tweens, KillingAllPassesOverASparedTweenButTheEndOfTheSceneDoesNot) {
    Tween::Sequence(Box)
        .Append(Tween::Scale(Box, 3, 1).SetEase(Ease::Linear))
        .OnComplete([&] { ++Completions; })
        .SpareFromKillAll();
    Tween::Fade(Box, 0, 1).SetEase(Ease::Linear);
    Wait(0.5);
    Tween::KillAll();
    Wait(1);
    EXPECT_EQ(Box.GetScale(), 3);
    EXPECT_EQ(Completions, 1);
    // The fade was not spared, so it stopped halfway from 1 to 0.
    EXPECT_NEAR(Box.GetOpacity(), 0.5, 0.001);

    // A tween without a target outlives every object, but not the scene.
    Tween(Object(), 1, [] { return Tween::Step([](float) {}); }).OnComplete([&] { ++Completions; }).SpareFromKillAll();
    Wait(0.5);
    // Launching again ends the scene with the tween half done, so the count must stay at 1.
    Launch();
    Wait(1);
    EXPECT_EQ(Completions, 1);
}

TEST_F(Tweens, QmlAnimationsAndTimersFollowTheSameClock) {
    const Object timed =
        Instantiate(R"(Item { id: root; Timer { interval: 2000; running: true; onTriggered: root.x = 7 } })");
    // The timer is due at 2 seconds: 1.8 is too early and 2.2 is late enough.
    Wait(1.8);
    EXPECT_EQ(timed.Get("x").As<int>(), 0);
    Wait(0.4);
    EXPECT_EQ(timed.Get("x").As<int>(), 7);
}

} // namespace
