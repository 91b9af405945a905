#pragma once

#include <array>

namespace ImageQuantization::Core::Constants {

inline constexpr int kRGB = 255;
/// A tree that grows past this many nodes loses its deepest level.
inline constexpr int kMaxNodes = 266817;
inline constexpr int kMaxTreeDepth = 8;
inline constexpr std::array<std::array<int, 3>, 3> kKernelMatrix{{{-1, -1, -1}, {-1, 9, -1}, {-1, -1, -1}}};

} // namespace ImageQuantization::Core::Constants
