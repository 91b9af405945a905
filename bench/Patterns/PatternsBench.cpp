/*
 * Times the work behind patterns: reducing a photo to a palette, saving progress from the main
 * thread, and loading many progress records at once. The input is computed here instead of read
 * from picture files: `Photo` feeds `Pattern`, whose result `HalfPainted` turns into progress.
 * Saving and loading hand work to background queues, and `FinishJobs` is what waits for them,
 * inside or outside the timed part as each benchmark needs.
 */
#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Qt/Host.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace Engine;
using namespace ImageQuantization::Common;
using namespace PixelArtCore::Common;
using namespace PixelArtCore::Data;

namespace {

constexpr int kSide = PatternPicture::kWidth;

/// Smooth shades through most of the colour space, with this much grain on top.
Texture Photo(int grain) {
    // The fixed seed gives every run the same grain, so that timings can be compared.
    std::mt19937 random(1);
    const auto shade = [&](double angle) {
        const int noise = std::uniform_int_distribution(-grain, grain)(random);
        // The sine alone stays within 18 and 238. Grain 12 keeps that inside a byte, from 6 to
        // 250, but grain 128 could reach -110 or 366, hence the clamp.
        return static_cast<std::uint8_t>(std::clamp(128 + static_cast<int>(110 * std::sin(angle)) + noise, 0, 255));
    };
    std::vector<Color32> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            pixels.push_back({shade(x / 23.0), shade(y / 31.0), shade((x + y) / 17.0), 255});
        }
    }
    return {kSide, kSide, std::move(pixels)};
}

PatternData Pattern() {
    QuantizeHelper helper;
    return PatternData::FromPixels(PatternPicture::FromMystery(helper, Photo(12))->GetPixels(), kSide, kSide);
}

ProgressData HalfPainted(const PatternData& pattern) {
    ProgressData progress(pattern.Width, pattern.Height);
    // Copying the pattern's own values makes the first half of the cells correctly painted; the
    // rest stay as the constructor left them.
    std::copy_n(pattern.Pixels.begin(), pattern.Pixels.size() / 2, progress.Pixels.begin());
    return progress;
}

void FinishJobs() {
    // Empties the file queue, then the pool, and then runs a frame of zero length, so game time
    // stands still.
    Jobs::Drain(Jobs::Queue::Files);
    Jobs::Drain(Jobs::Queue::Pool);
    Host::Current().Step(0);
}

void QuantizePhoto(benchmark::State& state) {
    const Texture photo = Photo(static_cast<int>(state.range(0)));
    QuantizeHelper helper;
    for (auto _ : state) {
        helper.Quantize(photo, 32, kSide, kSide);
        benchmark::DoNotOptimize(helper.GetColors32().data());
    }
}
BENCHMARK(QuantizePhoto)->ArgName("grain")->Arg(12)->Arg(128)->Unit(benchmark::kMillisecond);

/// Handing over the record and asking for the thumbnail's refresh. The workers finish while the clock is stopped.
void SaveOnMainThread(benchmark::State& state) {
    const auto pattern = std::make_shared<PatternData>(Pattern());
    const auto progress = std::make_shared<ProgressData>(HalfPainted(*pattern));
    const Object scene = Template::Find("Thumbnails").Instantiate();
    const auto thumbnails = scene.GetComponent<TextureCach>();
    // Asks for thumbnail 1 before the clock starts, so the loop times refreshes and not the first
    // request.
    thumbnails->GetProgress(std::make_shared<PatternMeta>(1, kSide, kSide), pattern, progress);

    for (auto _ : state) {
        FileUtil::WriteAsync(*progress, PatternFolder::Of(1), PatternFolder::kProgress);
        thumbnails->UpdateProgressTexture(1, pattern, progress);
        state.PauseTiming();
        // Finishing here keeps one save's work from piling up behind the next.
        FinishJobs();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveOnMainThread)->Iterations(300)->Unit(benchmark::kMillisecond);

void Load500ProgressRecords(benchmark::State& state) {
    constexpr int kCount = 500;
    // Written to text once, since all 500 records are alike and only reading them back is timed.
    const std::string text = RecordJson::Write(HalfPainted(Pattern()));
    for (int id = 0; id < kCount; ++id) {
        FileUtil::WriteText(text, PatternFolder::Of(id), PatternFolder::kProgress);
    }

    for (auto _ : state) {
        std::vector<Future<std::shared_ptr<ProgressData>>> records;
        for (int id = 0; id < kCount; ++id) {
            records.push_back(FileUtil::LoadDataAsync<ProgressData>(PatternFolder::Of(id), PatternFolder::kProgress));
        }
        // Runs after all the requests are made, so the time covers the whole batch up to its last
        // record.
        FinishJobs();
        if (!std::ranges::all_of(records, [](const auto& record) { return record.Get() != nullptr; })) {
            state.SkipWithError("A record is missing");
        }
    }
}
// The loading is done by workers, so processor time is taken from the whole process and not from
// the main thread alone.
BENCHMARK(Load500ProgressRecords)->Iterations(5)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
