#pragma once

#include <string>
#include <string_view>

namespace Platform::Url {

/// Percent-encodes everything but letters, digits and "-._~". A space becomes "%20".
std::string Escape(std::string_view text);

std::string FromFile(const std::string& path);

} // namespace Platform::Url
