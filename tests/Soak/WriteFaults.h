#pragma once

#include <string>
#include <vector>

/// Stands between the game and Engine::Files::Write, to make writes to chosen files fail as a full disk would.
namespace Soak::WriteFaults {

/// Every write from now on whose path ends with this name throws. Empty ends that.
void FailFile(std::string name);

/// The paths written so far, in order.
std::vector<std::string> Written();

} // namespace Soak::WriteFaults
