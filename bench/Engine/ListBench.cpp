/*
 * Times one frame of a long list while it scrolls at a steady speed, and reports how many cells
 * had to be made for it.
 */
#include "Engine/Qt/Host.h"
#include "Engine/Widgets/RecyclingList.h"

#include <benchmark/benchmark.h>

using namespace Engine;

/// One frame of the fastest fling through 800 rows: recycling, filling and the frame loop, but no drawing.
static void FlingFrame(benchmark::State& state) {
    constexpr float kUnitsPerFrame = 150;
    const Object object = Template::Find("LongList").Instantiate();
    const auto list = object.GetComponent<RecyclingList>();
    int made = 0;
    list->Init(800, [&made](RecyclingList& rows, int index) -> Object {
        const RecycledCell cell = rows.TakeCell("Row");
        // Counts only cells made anew, so a count that grows with the scrolling means that rows
        // are not being reused.
        made += cell.IsNew ? 1 : 0;
        cell.Set("text", std::to_string(index));
        return cell;
    });

    const ScrollView view = list->GetScrollView();
    for (auto _ : state) {
        // Wraps to the top instead of stopping: with a maximum of 1,000, offset 900 goes to 50.
        view.SetOffset(std::fmod(view.GetOffset() + kUnitsPerFrame, view.GetMaxOffset()));
        Host::Current().Step(1.0 / 60);
    }
    state.counters["cells"] = made;

    object.Destroy();
    Host::Current().Step(1.0 / 60);
}
BENCHMARK(FlingFrame)->Unit(benchmark::kMicrosecond);
