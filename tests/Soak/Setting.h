#pragma once

#include <cstdlib>

namespace Soak {

/// A count or seed from the environment, so that the soak can go on for longer than the tests do.
inline unsigned Setting(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

} // namespace Soak
