#pragma once

#include "Engine/Event.h"
#include "Varnholt/Authentication/AuthType.h"
#include "Varnholt/DIContainer/Roles.h"

#include <string>

namespace Varnholt::StorageData {
class StorageDataManager;
}

namespace Varnholt::Authentication {

class KeychainManager;

/// Signs in as a guest, keyed by the device's id. The backend creates the account on first contact.
class AuthenticationManager : public DIContainer::IInitializable, public DIContainer::ITickable {
public:
    AuthenticationManager();

    Engine::Event<> EventAuthenticateComplete;
    /// For linking the guest account to another, which nothing does.
    Engine::Event<> EventLinkingComplete;
    Engine::Event<const std::string&> EventAuthenticateFail;

    void Initialize() override {}
    void Tick() override {}

    /// Ends in EventAuthenticateComplete or in EventAuthenticateFail.
    void GuestAuthenticate();
    void LogOut(AuthType type);
    std::string GetDeviceId() const;
    void AuthenticateFail(const std::string& text);

private:
    [[maybe_unused]] KeychainManager& _keychainManager;
    StorageData::StorageDataManager& _storageDataManager;
};

} // namespace Varnholt::Authentication
