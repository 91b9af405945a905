#pragma once

#include "Platform/Desktop/Outside.h"
#include "Platform/Gallery.h"

namespace Platform::Desktop {

/// Picking is a file dialog, and an album is a folder under Pictures. The desktop needs no permission for either.
class DesktopGallery : public Gallery {
public:
    explicit DesktopGallery(Outside& outside) : _outside(outside) {}

    Permission PickImage(const std::string& title, const std::string& mimeType, PickCallback onPicked) override;
    Permission SaveImage(std::string bytes, const std::string& album, const std::string& fileName,
                         SaveCallback onSaved) override;
    void OpenAppSettings() override {}

private:
    Outside& _outside;
};

} // namespace Platform::Desktop
