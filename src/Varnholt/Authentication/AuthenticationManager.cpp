/*
 * Signs the player in to the backend by device id. GuestAuthenticate reads the id through the Java
 * bridge and sends the login; the outcome arrives through the login callbacks, which raise the
 * complete or the fail event. The stored auth type is what LogOut clears again, together with the
 * token that belongs to an Apple or Facebook login.
 */
#include "Varnholt/Authentication/AuthenticationManager.h"

#include "Backend/Client/Client.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Platform/DeviceInfo.h"
#include "Platform/JavaBridge.h"
#include "Scripts/Game/Constants/StorageKeys.h"
#include "Varnholt/Authentication/KeychainManager.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/StorageData/StorageDataManager.h"

using namespace Engine;
using namespace Game::Constants;

namespace Varnholt::Authentication {

// Keeps references, so both services have to exist before this one and outlive it.
AuthenticationManager::AuthenticationManager()
    : _keychainManager(DIContainer::Service<KeychainManager>()),
      _storageDataManager(DIContainer::Service<StorageData::StorageDataManager>()) {}

void AuthenticationManager::GuestAuthenticate() {
    std::string deviceId;
    try {
        deviceId = GetDeviceId();
    } catch (const std::exception& error) {
        // An error from the bridge ends in the same event as a refused login, and no request is
        // sent.
        AuthenticateFail(error.what());
        return;
    }

    Backend::Client& client = Backend::Client::Current();
    // Both callbacks capture this, so the manager has to be alive when they run.
    client.Login(
        {.TitleId = client.Settings().TitleId,
         .DeviceId = deviceId,
         .DeviceModel = Platform::DeviceInfo::Model(),
         .OperatingSystem = Platform::DeviceInfo::OperatingSystem(),
         .CreateAccount = true},
        [this](const Backend::LoginResult&) { EventAuthenticateComplete(); },
        [this](const Backend::Error& error) {
            AuthenticateFail(Format("Authenticate Fail! Error code - {0}, {1}", error.HttpStatus, error.Message));
        });
    _storageDataManager.Set(StorageKeys::kAuthType, AuthType::Guest);
}

// Guest and Google have no token to delete here, so for them only the auth type goes.
void AuthenticationManager::LogOut(AuthType type) {
    if (type == AuthType::Apple) {
        _storageDataManager.Delete(StorageKeys::kAppleUserToken);
    } else if (type == AuthType::Facebook) {
        _storageDataManager.Delete(StorageKeys::kFacebookUserToken);
    }
    _storageDataManager.Delete(StorageKeys::kAuthType);
}

std::string AuthenticationManager::GetDeviceId() const {
    return Platform::JavaBridge::Current().ReadDeviceId();
}

void AuthenticationManager::AuthenticateFail(const std::string& text) {
    Log::Info(text);
    EventAuthenticateFail(text);
}

} // namespace Varnholt::Authentication
