#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// The full name of a class for log lines, with dots between the namespaces: "Game.Managers.WindowManager".
std::string TypeName(std::type_index type);

} // namespace Engine
