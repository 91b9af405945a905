/*
 * Parses both versions into lists of numbers and compares them number by number, so 1.9 is lower
 * than 1.10. The server's version is put together again from its numbers, so "1.02" comes back as
 * "1.2".
 */
#include "Varnholt/VersionCheck/VersionCheck.h"

#include "Engine/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

using namespace Engine;

namespace Varnholt::VersionCheck {

namespace {

using Version = std::vector<unsigned>;

std::optional<Version> Parse(const std::string& text) {
    Version version;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); version.size() < 4;) {
        const auto [after, error] = std::from_chars(next, end, version.emplace_back());
        if (error == std::errc() && after == end && version.size() >= 2) {
            return version;
        }
        // After a lone number this reads the zero character that ends a std::string, which is no
        // dot and stops the loop.
        if (error != std::errc() || *after != '.') {
            break;
        }
        // A dot after the fourth number ends the loop by its size, and the text is refused.
        next = after + 1;
    }
    Log::Warning("\"" + text + "\" is not a version");
    return std::nullopt;
}

} // namespace

std::pair<bool, std::string> CheckVersion(const std::string& serverVersion, const std::string& appVersion) {
    const auto app = Parse(appVersion);
    const auto server = Parse(serverVersion);
    if (app && server && *app < *server) {
        return {true, fmt::to_string(fmt::join(*server, "."))};
    }
    return {false, ""};
}

} // namespace Varnholt::VersionCheck
