#include "Engine/Qt/Host.h"
#include "Engine/Widgets/Button.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Support/StoredProgress.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <thread>

using namespace Engine;
using namespace std::chrono;

namespace {

constexpr int kStartedPatterns = 500;

using Milliseconds = duration<double, std::milli>;

/// A player who has started many patterns.
class BusyPlayer : public Support::GameTest {
public:
    BusyPlayer() {
        LaunchIntoLobby();
        std::vector<int> ids;
        for (const auto& category : Record<Game::ServerSettings::Categories>().CategoryData) {
            ids.insert(ids.end(), category.Items.begin(), category.Items.end());
        }
        for (int day = 0; day < Game::Constants::AppConstants::kDailyItemsCount; ++day) {
            ids.push_back(Game::Constants::AppConstants::kFirstDailyId + day);
        }
        for (int i = 0; i < kStartedPatterns; ++i) {
            Support::StoreProgress(*this, ids.at(i), 1 + i % 99);
        }
    }
    ~BusyPlayer() override { Quit(); }

    /// Whether every pattern is listed, the view is full of cells, and each has its thumbnail.
    bool IsWorksPageFilled() const {
        const Object grid = Find("worksPage/works");
        const std::size_t cells = FindAll("works/pattern").size();
        return grid.Get("count").As<int>() == kStartedPatterns && cells >= 6 &&
               FindAll("works/progress").size() == cells;
    }

private:
    void TestBody() override {}
};

/// From the tap on the tab, just after a launch. Frames come sixty times a second and wait for no worker. A frame's
/// time is that of the game's code, with the making of cells and without the drawing.
void FillWorksPage(benchmark::State& state) {
    BusyPlayer player;
    std::vector<double> fills;
    std::vector<double> worstFrames;
    for (auto _ : state) {
        player.LaunchIntoLobby();
        player.Wait(0.5);
        const Button tab(player.Find("myWorkTab"));

        const auto start = steady_clock::now();
        tab.OnClick()();
        Milliseconds worstFrame = steady_clock::now() - start;
        for (int frame = 1; !player.IsWorksPageFilled(); ++frame) {
            if (frame > 600) {
                state.SkipWithError("The works page was not filled");
                return;
            }
            std::this_thread::sleep_until(start + frame * duration<double>(BusyPlayer::kFrame));
            const auto frameStart = steady_clock::now();
            Host::Current().Step(BusyPlayer::kFrame);
            worstFrame = std::max<Milliseconds>(worstFrame, steady_clock::now() - frameStart);
            QCoreApplication::processEvents();
        }
        fills.push_back(Milliseconds(steady_clock::now() - start).count());
        worstFrames.push_back(worstFrame.count());
        state.SetIterationTime(fills.back() / 1000);
    }

    // Both are medians over the launches.
    std::ranges::sort(fills);
    std::ranges::sort(worstFrames);
    state.counters["works_page_500_ms"] = fills[fills.size() / 2];
    state.counters["works_page_worst_frame_ms"] = worstFrames[worstFrames.size() / 2];
}
BENCHMARK(FillWorksPage)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
