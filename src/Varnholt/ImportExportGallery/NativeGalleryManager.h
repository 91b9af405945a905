#pragma once

#include "Engine/Texture.h"
#include "Platform/Gallery.h"

namespace Varnholt::ImportExportGallery {

/// Picks photos from the device's gallery and saves pictures into it. Where permission is denied, it opens the page
/// on which the player can grant it.
class NativeGalleryManager {
public:
    using PictureCallback = std::function<void(std::shared_ptr<Engine::Texture>)>;
    using SaveCallback = Platform::Gallery::SaveCallback;

    /// Gives null without permission, when the player cancels, and for a file that is no picture or too large.
    /// Only in the last case, onUnreadable runs first.
    void GetImage(const PictureCallback& callback, const std::function<void()>& onUnreadable = {}) const;

    /// As JPEG when the file name ends that way, and as PNG otherwise. The callback may be empty.
    void SaveImage(const Engine::Texture& picture, const std::string& album, const std::string& fileName,
                   SaveCallback callback) const;
    void SaveImage(std::span<const std::byte> encodedPicture, const std::string& album, const std::string& fileName,
                   SaveCallback callback) const;
    /// Throws when the file cannot be read.
    void SaveImage(const std::string& existingFile, const std::string& album, const std::string& fileName,
                   SaveCallback callback) const;

    static std::string GetTextureBytes(const Engine::Texture& picture, bool isJpeg);
};

} // namespace Varnholt::ImportExportGallery
