/*
 * Reads memory figures from the files in which Linux publishes them; a figure that cannot be read
 * stays 0.
 */
#include "Platform/MemoryInfo.h"

#include <unistd.h>

#include <fstream>

namespace Platform::MemoryInfo {

std::int64_t ProcessBytes() {
    std::int64_t reservedPages = 0;
    std::int64_t residentPages = 0;
    // The first field has to be read to reach the second. With pages of 4096 bytes, 1000 resident
    // pages make 4096000 bytes.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t GraphicsBytes() {
    std::int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return bytes;
}

} // namespace Platform::MemoryInfo
