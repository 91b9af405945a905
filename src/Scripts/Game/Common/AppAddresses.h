#pragma once

#include "Platform/AppSettings.h"

/// The addresses among the game's constants. They are the publisher's, read from the settings on first use, and so
/// they live apart from the header-only constants, which include nothing.
namespace Game::Constants::AppConstants {

// There is one store page, so every store link is it.
inline const std::string& kGooglePlayGameURL() {
    return Platform::AppSettings::Current().StoreAddress;
}
inline const std::string& kGooglePlayShareUrl() {
    return Platform::AppSettings::Current().StoreAddress;
}
inline const std::string& kAppStoreGameURL() {
    return Platform::AppSettings::Current().StoreAddress;
}
inline const std::string& kAppStoreRateUsURL() {
    return Platform::AppSettings::Current().StoreAddress;
}
inline const std::string& kAppStoreShareUrl() {
    return Platform::AppSettings::Current().StoreAddress;
}

inline const std::string& kSupportMail() {
    return Platform::AppSettings::Current().SupportMail;
}

} // namespace Game::Constants::AppConstants
