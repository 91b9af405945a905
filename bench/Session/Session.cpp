#include "Session.h"

#include "Engine/Clock.h"
#include "Engine/Preferences.h"
#include "Engine/Texture.h"
#include "Engine/Widgets/ScrollView.h"
#include "Percentile.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"
#include "Support/StartPattern.h"

#include <algorithm>
#include <chrono>
#include <fstream>

using namespace Engine;

namespace Bench {
namespace {

constexpr int kSide = 140;
constexpr int kPaintFrames = 440;
constexpr int kWarmUpTrips = 5;
constexpr int kRoundTrips = 50;

/// In megabytes, from the kernel's account of this process: "VmRSS" now, or "VmHWM" for the most it ever held.
double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error("/proc/self/status has no " + field);
}

/// One colour, so that every cell takes paint.
std::shared_ptr<Texture> Picture() {
    auto picture = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            picture->SetPixel(x, y, {200, 90, 160, 255});
        }
    }
    return picture;
}

class Evening : public Support::GameTest {
public:
    /// On the wall clock, today's gift is skipped for the game that starts from this data folder later.
    explicit Evening(bool onWallClock = false) {
        if (onWallClock) {
            Clock::Set(std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()));
        }
        LaunchIntoLobby();
        Wait(0.5);
    }
    ~Evening() override { Quit(); }

    /// Each category, flung to its end, and on to the next one.
    void ScrollCatalogue() {
        const auto categories = Record<Game::ServerSettings::Categories>().CategoryData.size();
        for (std::size_t category = 0; category < categories; ++category) {
            for (int fling = 0; fling < 40; ++fling) {
                const ScrollView page(Find("catalogue/page"));
                if (page.GetOffset() >= page.GetMaxOffset() - 1) {
                    break;
                }
                Drag({540, 300}, {540, 1100});
                Wait(1);
                ++Flings;
            }
            Drag({800, 600}, {300, 600});
            Wait(0.4);
        }
    }

    /// Whole frames, from the touch to the swap, each painting a new cell; the game saves every twenty of them.
    std::vector<double> DragPaint(int patternId, int frames) {
        const auto game = Support::StartPattern(*this, patternId, _picture);
        const Support::Painter painter(*this, *game);
        painter.Camera().SetWorldPosition({0, 0, 0});
        painter.Camera().SetOrthographicSize(0.55f);
        Step();
        const auto pointAt = [](int frame) {
            const int row = frame / 20;
            const int column = row % 2 == 0 ? frame % 20 : 19 - frame % 20;
            return Vector2{60.f + 50 * column, 560.f + 50 * row};
        };
        TouchDown(pointAt(0));
        Wait(0.5);
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            TouchMove(pointAt(frame % kPaintFrames));
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        TouchUp();
        return times;
    }

    int Flings = 0;

    void Leave() {
        Tap("GameWindow/back");
        WaitForState(StateType::LobbyState);
    }

private:
    void TestBody() override {}

    std::shared_ptr<Texture> _picture = Picture();
};

} // namespace

nlohmann::ordered_json PlayEvening() {
    nlohmann::ordered_json figures;
    Evening evening;
    evening.DrawInterval = 1;
    evening.ScrollCatalogue();

    const std::vector<double> painting = evening.DragPaint(1, kPaintFrames);
    evening.Leave();
    figures["catalogue_flings"] = evening.Flings;
    figures["paint_frame_median_ms"] = Percentile(painting, 0.5);
    figures["paint_frame_p99_ms"] = Percentile(painting, 0.99);
    figures["peak_memory_mb"] = MemoryMb("VmHWM");

    // The first trips fill the caches that the game keeps for good.
    const auto roundTrip = [&](int trip) {
        evening.DragPaint(1 + trip % kWarmUpTrips, 20);
        evening.Leave();
    };
    for (int trip = 0; trip < kWarmUpTrips; ++trip) {
        roundTrip(trip);
    }
    const double before = MemoryMb("VmRSS");
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        roundTrip(trip);
    }
    figures["rss_after_trips_mb"] = MemoryMb("VmRSS");
    figures["growth_mb"] = MemoryMb("VmRSS") - before;
    return figures;
}

void LeaveReturningPlayer(const std::filesystem::path& folder) {
    Evening evening(true);
    Preferences::SetInt(Game::Constants::AppConstants::kMusicKey, 0);
    evening.Step();
    evening.Quit();
    // Nothing writes now, so the database's file and its write-ahead log, copied together, are whole.
    std::filesystem::create_directories(folder);
    std::filesystem::copy(evening.DataFolder(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

} // namespace Bench
