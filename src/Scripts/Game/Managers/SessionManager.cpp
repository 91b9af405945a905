/*
 * Holds one run's settings in a map: Initialize enters the import ads flag as true, Dispose
 * empties the map, and setting a key again replaces its value.
 */
#include "Scripts/Game/Managers/SessionManager.h"

#include "Scripts/Game/Constants/SessionKeys.h"

namespace Game::Managers {

void SessionManager::Initialize() {
    SetSessionSetting(Constants::SessionKeys::kShowImportAds, true);
}

void SessionManager::Dispose() {
    _sessionSettings.clear();
}

void SessionManager::SetSessionSetting(const std::string& key, std::any value) {
    _sessionSettings[key] = std::move(value);
}

} // namespace Game::Managers
