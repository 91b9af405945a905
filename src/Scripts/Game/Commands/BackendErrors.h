/*
 * Logs a backend error's message as a warning, behind a fixed prefix.
 */
#pragma once

#include "Backend/Client/Results.h"
#include "Engine/Log.h"

namespace Game::Commands {

inline void LogBackendError(const Backend::Error& error) {
    Engine::Log::Warning("--- Error --- " + error.Message);
}

} // namespace Game::Commands
