#include "Varnholt/StorageData/BinaryJSON/Descriptions/Decimal.h"

#include "Varnholt/StorageData/BinaryJSON/Descriptions/BinaryValue.h"

#include <algorithm>
#include <cmath>

namespace BinaryJSON {

namespace {

constexpr int kMaxScale = 28;
constexpr int kScaleShift = 16;
constexpr std::uint32_t kScaleMask = 0xFF << kScaleShift;
constexpr std::uint32_t kSignMask = 1U << 31;

using Magnitude = unsigned __int128;

int ScaleOf(const Decimal& decimal) {
    return static_cast<int>((decimal.Flags & kScaleMask) >> kScaleShift);
}

} // namespace

Decimal Decimal::From(long double number, int digits) {
    const long double size = std::fabs(number);
    if (!(size < 0x1p96L)) {
        throw Error("The number is out of range");
    }
    if (size == 0) {
        return {};
    }

    int scale = std::clamp(digits - 1 - static_cast<int>(std::floor(std::log10(size))), 0, kMaxScale);
    auto magnitude = static_cast<Magnitude>(std::nearbyint(size * std::pow(10.0L, scale)));
    for (; scale > 0 && magnitude % 10 == 0; --scale) {
        magnitude /= 10;
    }
    return {static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32),
            static_cast<std::uint32_t>(magnitude >> 64), scale << kScaleShift | (number < 0 ? kSignMask : 0)};
}

long double Decimal::ToNumber() const {
    const Magnitude magnitude = Magnitude{High} << 64 | Magnitude{Middle} << 32 | Low;
    const long double size = static_cast<long double>(magnitude) / std::pow(10.0L, ScaleOf(*this));
    return (Flags & kSignMask) != 0 ? -size : size;
}

bool Decimal::IsValid() const {
    return (Flags & ~(kScaleMask | kSignMask)) == 0 && ScaleOf(*this) <= kMaxScale;
}

} // namespace BinaryJSON
