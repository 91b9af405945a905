/*
 * Loads the publisher's settings from a JSON file once and builds page addresses from them, on the
 * web host if there is one and otherwise from the shipped pages.
 */
#include "Platform/AppSettings.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/Format.h"
#include "Platform/Url.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace Platform {

namespace {

AppSettings ReadSettings(const std::string& file) {
    try {
        const auto json = nlohmann::json::parse(Files::Read(file));
        return {.WebHost = json.at("WebHost"),
                .StoreAddress = json.at("StoreAddress"),
                .SupportMail = json.at("SupportMail"),
                .TitleId = json.at("TitleId")};
    } catch (const nlohmann::json::exception& error) {
        // Broken syntax, a missing key and a value of the wrong type all end here, so the message
        // names the file.
        throw std::runtime_error(Format("{0} is faulty: {1}", file, error.what()));
    }
}

} // namespace

const AppSettings& AppSettings::Current() {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const AppSettings settings = ReadSettings(Application::SharedDataPath("content/app-settings.json"));
    return settings;
}

std::string AppSettings::PageAddress(std::string_view path) const {
    if (WebHost.empty()) {
        // The path brings its own leading slash: "/privacy-policy" becomes
        // "content/pages/privacy-policy.html".
        return Url::FromFile(Application::SharedDataPath(Format("content/pages{0}.html", path)));
    }
    return Format("https://{0}{1}", WebHost, path);
}

} // namespace Platform
