#pragma once

#include <cstdint>

/// Each gives 0 when the system does not say.
namespace Platform::MemoryInfo {

std::int64_t ProcessBytes();
std::int64_t GraphicsBytes();

} // namespace Platform::MemoryInfo
