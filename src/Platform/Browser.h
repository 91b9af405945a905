#pragma once

#include "Engine/Device.h"

#include <string>

namespace Platform {

/// Hands addresses to the system's browser or mail program. What cannot be opened is logged.
class Browser : public Engine::Device<Browser> {
public:
    Browser() = default;

    /// For any address, also one from outside data: only http, https and mailto are opened.
    virtual void OpenUrl(const std::string& address) = 0;

    /// One of the game's own pages: "/privacy-policy" or "/terms-of-service".
    virtual void OpenPage(const std::string& path) = 0;

    /// The game's page in the store.
    virtual void OpenStorePage() = 0;
};

} // namespace Platform
