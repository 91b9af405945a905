#pragma once

#include <string_view>

namespace Game::ServerSettings {

inline constexpr int kAvatarCount = 14;

/// The avatar's index, which the backend keeps as text. One that is empty, no number or out of range reads as 0.
int ParseAvatarId(std::string_view address);

} // namespace Game::ServerSettings
