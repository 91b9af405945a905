#pragma once

#include <string>

namespace Platform::Desktop {

/// The id is the only key to the player's account: it is random, made once, and readable by its owner alone.
/// Throws when the file cannot be read or written, and never replaces an id.
std::string ReadOrCreateDeviceId(const std::string& file);

} // namespace Platform::Desktop
