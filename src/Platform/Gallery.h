#pragma once

#include "Engine/Device.h"

#include <functional>
#include <string>

namespace Platform {

/// The device's pictures. Callbacks come in a later frame, only when permission was granted, and not at all once the
/// scene that asked has been unloaded.
class Gallery : public Engine::Device<Gallery> {
public:
    enum class Permission { Denied, Granted, ShouldAsk };

    /// The path is empty when the player cancelled.
    using PickCallback = std::function<void(const std::string& path)>;
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    Gallery() = default;

    virtual Permission PickImage(const std::string& title, const std::string& mimeType, PickCallback onPicked) = 0;

    /// Takes an encoded picture. It never replaces a file: a name that is taken gets a number.
    virtual Permission SaveImage(std::string bytes, const std::string& album, const std::string& fileName,
                                 SaveCallback onSaved) = 0;

    /// Opens the system's page on which the player can grant the permission.
    virtual void OpenAppSettings() = 0;
};

} // namespace Platform
