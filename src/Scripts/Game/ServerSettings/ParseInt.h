#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Game::ServerSettings {

/// Nothing unless the whole text is a decimal number that fits.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace Game::ServerSettings
