// Run it under xvfb-run: without a display nothing is drawn.

#include "Engine/Qt/Host.h"
#include "Engine/Widgets/ScrollView.h"
#include "Support/GameTest.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Engine;

namespace {

/// The lobby, with the length of every frame noted.
class TimedLobby : public Support::GameTest {
public:
    TimedLobby() {
        LaunchIntoLobby();
        DrawInterval = 1;
        Wait(0.5);
        Frames.clear();
    }
    ~TimedLobby() override { Quit(); }

    /// In milliseconds, with the workers' and the backend's share, which a test waits for between frames.
    std::vector<double> Frames;

private:
    void TestBody() override {}

    void BetweenFrames() override {
        GameTest::BetweenFrames();
        const auto now = std::chrono::steady_clock::now();
        Frames.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(_lastFrame, now)).count());
    }

    std::chrono::steady_clock::time_point _lastFrame;
};

/// Each iteration flings one category to its end and back, with pictures not seen before, and swipes to the next.
void FlingCatalogue(benchmark::State& state) {
    TimedLobby lobby;
    float farthest = 0;
    for (auto _ : state) {
        lobby.Drag({540, 300}, {540, 1100});
        lobby.Wait(1);
        farthest = std::max(farthest, ScrollView(lobby.Find("catalogue/page")).GetOffset());
        lobby.Drag({540, 1100}, {540, 300});
        lobby.Wait(1);
        lobby.Drag({800, 600}, {300, 600});
        lobby.Wait(0.4);
    }
    std::ranges::sort(lobby.Frames);
    state.counters["median_ms"] = lobby.Frames[lobby.Frames.size() / 2];
    state.counters["p99_ms"] = lobby.Frames[lobby.Frames.size() * 99 / 100];
    state.counters["farthest"] = farthest;
}
BENCHMARK(FlingCatalogue)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the request to the drawn cells, as after every game.
void OpenLobby(benchmark::State& state) {
    TimedLobby lobby;
    for (auto _ : state) {
        state.PauseTiming();
        lobby.Windows().CloseAllWindows();
        lobby.Step(2);
        state.ResumeTiming();
        lobby.Windows().OpenWindow(Game::Windows::WindowId::LobbyNewWindow);
        if (!lobby.WaitUntil([&] { return static_cast<bool>(lobby.Find("catalogue/preview")); })) {
            state.SkipWithError("The lobby did not open");
        }
    }
}
BENCHMARK(OpenLobby)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Host::PrepareProcess();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
