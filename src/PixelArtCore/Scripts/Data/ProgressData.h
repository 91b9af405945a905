#pragma once

#include <cstdint>
#include <vector>

namespace PixelArtCore::Data {

/// What the player has painted of one pattern. It changes during play, so a worker takes a copy.
struct ProgressData {
    static constexpr int kUnpainted = -1;
    static constexpr int kStyleCount = 9;

    ProgressData() = default;
    ProgressData(int width, int height)
        : Pixels(static_cast<std::size_t>(width) * height, kUnpainted), Width(width), Height(height) {}

    int Map(int x, int y) const { return Pixels[x + y * Width]; }

    /// The palette index painted into each cell.
    std::vector<int> Pixels;
    int Width = 0;
    int Height = 0;
    int Percents = 0;
    /// In Unix seconds.
    std::int64_t SaveDate = 0;
    int ActiveStyleId = 0;
    std::vector<int> UnlockedStyleIds{0};

    // Whether the reward panel of that milestone has been opened.
    bool ClaimedReward_25 = false;
    bool ClaimedReward_50 = false;
    bool ClaimedReward_75 = false;
    bool ClaimedReward_100 = false;

    friend bool operator==(const ProgressData&, const ProgressData&) = default;
};

} // namespace PixelArtCore::Data
