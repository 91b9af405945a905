#pragma once

#include "Engine/Application.h"

#include <string>
#include <utility>

namespace Varnholt::VersionCheck {

/// Gives (true, the server's version) when the app's is lower, and (false, "") otherwise.
///
/// A version is two to four numbers with dots between them, and a missing number is lower than 0: 1.2 is older than
/// 1.2.0. A text that is no version is logged and locks nobody out.
std::pair<bool, std::string> CheckVersion(const std::string& serverVersion,
                                          const std::string& appVersion = Engine::Application::Version());

} // namespace Varnholt::VersionCheck
