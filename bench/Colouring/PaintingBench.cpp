// Run it under xvfb-run: without a display nothing is drawn, and the frames are skipped.

#include "Engine/Qt/Host.h"
#include "PixelArtCore/Scripts/Controllers/TextureProgressDrawHandler.h"
#include "Support/ColouringTest.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

using namespace Engine;

namespace {

constexpr int kSide = 140;

/// A game on a pattern of one colour, so that every cell takes paint.
class OneColorGame : public Support::ColouringTest {
public:
    OneColorGame() {
        Start(MakeGame(kSide, [](int, int) { return 0; }));
    }
    ~OneColorGame() override { Quit(); }

private:
    void TestBody() override {}
};

template <class Action>
double SecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Without a display nothing is drawn, so the frames would measure nothing.
bool SkippedWithoutADisplay(benchmark::State& state) {
    if (QGuiApplication::platformName() != "offscreen") {
        return false;
    }
    state.SkipWithError("There is no display");
    return true;
}

void CountFrames(benchmark::State& state, std::vector<double> frames) {
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
}

/// With its paint effect. The frames between the batches, which return the effects to their pool, are not counted.
void PaintOneCell(benchmark::State& state) {
    OneColorGame game;
    int cell = 0;
    for (auto _ : state) {
        const std::vector points{game.WorldPointOf({cell % kSide, cell / kSide})};
        state.SetIterationTime(SecondsOf([&] { game.Controller->DraggingPixels(points); }));
        game.Step();
        ++cell;
    }
    state.counters["painted"] = game.PaintedCount();
}
BENCHMARK(PaintOneCell)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

void FinishColor(benchmark::State& state) {
    for (auto _ : state) {
        OneColorGame game;
        game.Controller->OnFinishColorClick();
        state.SetIterationTime(SecondsOf([&] { game.Controller->DraggingPixels({{0, 0}}); }));
        state.counters["painted"] = game.PaintedCount();
    }
}
BENCHMARK(FinishColor)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// Frames of a drag, each timed from the touch to the end of the frame, near enough that the finger paints a new cell
/// in each, or farther away, where it pans.
void DragFrames(benchmark::State& state, float cameraSize, int drawInterval) {
    OneColorGame game;
    game.DrawInterval = drawInterval;
    game.LookAt({0, 0}, cameraSize);
    const auto pointAt = [](int frame) {
        const int row = frame / 20;
        const int column = row % 2 == 0 ? frame % 20 : 19 - frame % 20;
        return Vector2{60.f + 50 * column, 560.f + 50 * row};
    };
    game.TouchDown(pointAt(0));
    game.Wait(0.5);

    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(SecondsOf([&] { game.TouchMove(pointAt(static_cast<int>(frames.size()))); }));
        state.SetIterationTime(frames.back());
    }
    state.counters["painted"] = game.PaintedCount();
    CountFrames(state, std::move(frames));
}

/// Whole frames, up to the swap. The argument is the camera's size in hundredths.
void DragFrame(benchmark::State& state) {
    if (SkippedWithoutADisplay(state)) {
        return;
    }
    DragFrames(state, static_cast<float>(state.range(0)) / 100, 1);
}
BENCHMARK(DragFrame)->Arg(55)->Arg(250)->UseManualTime()->Iterations(440)->Unit(benchmark::kMillisecond);

/// The painting frames of DragFrame with nothing drawn: the game's code, Qt's event delivery and the scene's layout.
void PaintFrameCode(benchmark::State& state) {
    DragFrames(state, 0.55f, std::numeric_limits<int>::max());
}
BENCHMARK(PaintFrameCode)->UseManualTime()->Iterations(440)->Unit(benchmark::kMillisecond);

/// The floor under DragFrame: the same view, with the controls hidden and no game code, while one texel of the paint
/// changes in each frame.
void BareFieldFrame(benchmark::State& state) {
    if (SkippedWithoutADisplay(state)) {
        return;
    }
    OneColorGame game;
    game.DrawInterval = 1;
    game.LookAt({0, 0}, 0.55f);
    // A transparent item is not drawn, and its components go on as before.
    game.Find("canvas").Set("opacity", 0);
    game.Step();
    const auto paint = game.Find("colouring").GetComponent<PixelArtCore::Controllers::TextureProgressDrawHandler>();
    const std::shared_ptr<Texture> texture = paint->CurrentTexture();

    std::vector<double> frames;
    for (auto _ : state) {
        const int cell = static_cast<int>(frames.size());
        frames.push_back(SecondsOf([&] {
            texture->SetPixel(cell % kSide, cell / kSide, OneColorGame::ColorOf(0));
            texture->Apply();
            game.Step();
        }));
        state.SetIterationTime(frames.back());
    }
    CountFrames(state, std::move(frames));
}
BENCHMARK(BareFieldFrame)->UseManualTime()->Iterations(440)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    Host::PrepareProcess();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
