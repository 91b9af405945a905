#pragma once

#include "Engine/Log.h"
#include "Engine/TypeName.h"

namespace Varnholt::DIContainer {

/// Reports a look-up by class that found nothing.
inline void LogMissing(std::type_index type) {
    Engine::Log::Info("<color=red> Data " + Engine::TypeName(type) + " not exist </color>");
}

} // namespace Varnholt::DIContainer
