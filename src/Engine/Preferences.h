#pragma once

#include <string>

/// Integer settings kept in the data folder. A change is on disk when SetInt returns.
namespace Engine::Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

} // namespace Engine::Preferences
