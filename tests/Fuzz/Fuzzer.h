#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Each fuzzer defines Seeds and Run. scripts/fuzz runs them all.
namespace Fuzz {

/// Valid inputs to start from.
std::vector<std::string> Seeds();

/// An exception that escapes is a finding, like a crash or a sanitizer's report.
void Run(const std::string& input);

/// For what must hold whatever the input was.
void Require(bool holds);

/// Nothing when the reader refuses its input with an error of that class.
template <class Error = std::exception, class Reader>
auto Accepted(Reader read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// Takes the text before the first separator off the front, together with the separator.
std::string TakeUntil(char separator, std::string_view& rest);

/// A path in a folder that goes with the process.
std::string TemporaryFile(const char* name);

} // namespace Fuzz
