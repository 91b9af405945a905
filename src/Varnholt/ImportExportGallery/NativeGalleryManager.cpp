#include "Varnholt/ImportExportGallery/NativeGalleryManager.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Engine/WebRequest.h"

using namespace Engine;
using Platform::Gallery;

namespace Varnholt::ImportExportGallery {

namespace {

// Room for a photo of 48 megapixels.
constexpr int kMaxPhotoSide = 8192;
constexpr std::size_t kMaxPhotoBytes = 128 << 20;

Task<> LoadPhoto(std::string path, NativeGalleryManager::PictureCallback callback, std::function<void()> onUnreadable) {
    const WebRequest request = WebRequest::GetTexture("file://" + path, kMaxPhotoBytes, kMaxPhotoSide);
    if (co_await request.Completion() == WebRequest::Result::Success) {
        request.GetContent()->SetFilterMode(FilterMode::Smooth);
    } else {
        Log::Info("Couldn't load texture from " + path);
        if (onUnreadable) {
            onUnreadable();
        }
    }
    callback(request.GetContent());
}

void Save(std::string bytes, const std::string& album, const std::string& fileName, Gallery::SaveCallback callback) {
    Gallery& gallery = Gallery::Current();
    if (gallery.SaveImage(std::move(bytes), album, fileName, std::move(callback)) == Gallery::Permission::Denied) {
        gallery.OpenAppSettings();
    }
}

} // namespace

void NativeGalleryManager::GetImage(const PictureCallback& callback, const std::function<void()>& onUnreadable) const {
    Gallery& gallery = Gallery::Current();
    const Gallery::Permission permission = gallery.PickImage("", "image/*", [=](const std::string& path) {
        if (path.empty()) {
            callback(nullptr);
        } else {
            Scenes::Run(LoadPhoto(path, callback, onUnreadable));
        }
    });
    if (permission != Gallery::Permission::Granted) {
        callback(nullptr);
    }
    if (permission == Gallery::Permission::Denied) {
        gallery.OpenAppSettings();
    }
}

void NativeGalleryManager::SaveImage(const Texture& picture, const std::string& album, const std::string& fileName,
                                     SaveCallback callback) const {
    const bool isJpeg = fileName.ends_with(".jpg") || fileName.ends_with(".jpeg");
    Save(GetTextureBytes(picture, isJpeg), album, fileName, std::move(callback));
}

void NativeGalleryManager::SaveImage(std::span<const std::byte> encodedPicture, const std::string& album,
                                     const std::string& fileName, SaveCallback callback) const {
    Save({reinterpret_cast<const char*>(encodedPicture.data()), encodedPicture.size()}, album, fileName,
         std::move(callback));
}

void NativeGalleryManager::SaveImage(const std::string& existingFile, const std::string& album,
                                     const std::string& fileName, SaveCallback callback) const {
    Save(Files::Read(existingFile), album, fileName, std::move(callback));
}

std::string NativeGalleryManager::GetTextureBytes(const Texture& picture, bool isJpeg) {
    return isJpeg ? picture.EncodeToJpeg() : picture.EncodeToPng();
}

} // namespace Varnholt::ImportExportGallery
