#pragma once

#include "Engine/Log.h"

namespace Varnholt::StorageData {

/// The store's callers never see a failure of the disk: it becomes an error line.
template <class Action>
void LoggingErrors(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

} // namespace Varnholt::StorageData
