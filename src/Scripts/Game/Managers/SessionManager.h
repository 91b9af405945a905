#pragma once

#include "Varnholt/DIContainer/Roles.h"

#include <any>
#include <string>
#include <unordered_map>

namespace Game::Managers {

/// Settings that last for one run of the main scene. The keys are in SessionKeys.
class SessionManager : public Varnholt::DIContainer::IInitializable, public Varnholt::DIContainer::IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    void SetSessionSetting(const std::string& key, std::any value);

    /// Throws std::bad_any_cast when the key holds a value of another type.
    template <class T>
    T GetSessionSetting(const std::string& key, T fallback) const {
        const auto setting = _sessionSettings.find(key);
        return setting == _sessionSettings.end() ? fallback : std::any_cast<T>(setting->second);
    }

private:
    std::unordered_map<std::string, std::any> _sessionSettings;
};

} // namespace Game::Managers
