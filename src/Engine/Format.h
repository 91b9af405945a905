#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Engine {

/// Fills {0}, {1}, ... of a pattern that is known only at run time, such as a translation.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

} // namespace Engine
