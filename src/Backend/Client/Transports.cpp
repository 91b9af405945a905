#include "Backend/Client/Transports.h"

#include "Engine/Application.h"
#include "Engine/Clock.h"

namespace Backend {

std::unique_ptr<Transport> MakeTransport(const std::string& url, const std::filesystem::path& dataFolder) {
    if (!url.empty()) {
        return MakeHttpTransport(url);
    }
    return MakeEmbeddedTransport(
        dataFolder / kEmbeddedDatabaseName, Engine::Application::SharedDataPath("content"),
        [] { return std::chrono::floor<std::chrono::seconds>(Engine::Clock::Now()).time_since_epoch().count(); });
}

} // namespace Backend
