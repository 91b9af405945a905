#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// What a publisher fills in: content/app-settings.json.
struct AppSettings {
    /// The site with the privacy and terms pages. Without one, the copies that ship with the game are shown.
    std::string WebHost;
    std::string StoreAddress;
    std::string SupportMail;
    std::string TitleId;

    /// Read on first use. Throws, naming the file, when it is missing or faulty.
    static const AppSettings& Current();

    /// The address of "/privacy-policy" or "/terms-of-service".
    std::string PageAddress(std::string_view path) const;
};

} // namespace Platform
