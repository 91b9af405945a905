/*
 * Lets the player pick a picture through a file dialog and saves pictures into an album folder.
 * Both calls return Granted at once, and the outcome arrives later through the callback. Saving
 * runs on the file queue, and ReportSave awaits it and passes on the result.
 */
#include "Platform/Desktop/DesktopGallery.h"

#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Platform/Desktop/PictureFiles.h"

using namespace Engine;

namespace Platform::Desktop {

namespace {

Task<> ReportSave(Future<std::string> saving, Gallery::SaveCallback onSaved) {
    std::string path;
    try {
        path = co_await saving;
    } catch (const std::exception& error) {
        // The path stays empty after a failure, and that is how the callback below learns that
        // nothing was saved.
        Log::Warning(error.what());
    }
    if (onSaved) {
        onSaved(!path.empty(), path);
    }
}

} // namespace

Gallery::Permission DesktopGallery::PickImage(const std::string& title, const std::string&, PickCallback onPicked) {
    // The callback is tied to the current scene, which may be gone before the player has chosen.
    const PickCallback report = Guarded(Scenes::Lifetime(), std::move(onPicked));
    // The choice is posted to the main thread, so the callback runs there wherever the dialog
    // reports from.
    _outside.ChoosePictureToOpen(title.empty() ? Localization::Translate("gallery_pick_title") : title,
                                 [report](const std::string& path) { MainThread::Post([=] { report(path); }); });
    return Permission::Granted;
}

Gallery::Permission DesktopGallery::SaveImage(std::string bytes, const std::string& album, const std::string& fileName,
                                              SaveCallback onSaved) {
    // Names and bytes are captured by value because the job runs after this method has returned.
    // The folder is created first, so the first picture of an album has somewhere to go.
    auto save = [folder = Files::Combine(_outside.PicturesFolder(), ToFileName(album)), name = ToFileName(fileName),
                 bytes = std::move(bytes)] {
        Files::CreateDirectory(folder);
        return WriteNewPicture(Files::Combine(folder, name), bytes);
    };
    Scenes::Run(ReportSave(Jobs::Run(std::move(save), Jobs::Queue::Files), std::move(onSaved)));
    return Permission::Granted;
}

} // namespace Platform::Desktop
