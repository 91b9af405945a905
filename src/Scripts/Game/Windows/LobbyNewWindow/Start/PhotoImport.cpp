/*
 * Makes a stored pattern from a photo the player picks. ImportPhoto holds the pending panel open
 * around PickAndStore, which waits for the gallery, converts the photo, takes a free id, writes
 * the picture and creates the game data. The result is null when no photo was picked, and a
 * failing step throws. The panel is closed in each of these cases.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Start/PhotoImport.h"

#include "Engine/Files.h"
#include "Engine/Wait.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Constants/AnalyticsConstants.h"
#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Constants/StorageKeys.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/WindowId.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/ImportExportGallery/NativeGalleryManager.h"
#include "Varnholt/StorageData/StorageDataManager.h"

#include <limits>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Managers;
using namespace PixelArtCore::Common;
using Game::Windows::GameWindow::Data::GameData;
using ImageQuantization::Common::QuantizeHelper;
using Varnholt::DIContainer::Service;

namespace Game::Windows::LobbyWingowNew {

namespace {

constexpr double kSecondsBeforePicking = 0.5;

// Makes the gallery's callbacks awaitable. They hold copies of the future, so the result still
// arrives after this function has returned. A null photo is passed on as a result, while the
// second callback makes the waiting co_await throw.
Future<std::shared_ptr<Texture>> PickPhoto() {
    const Future<std::shared_ptr<Texture>> photo;
    Service<Varnholt::ImportExportGallery::NativeGalleryManager>().GetImage(
        [photo](std::shared_ptr<Texture> picked) { photo.Resolve(std::move(picked)); },
        [photo] { photo.Fail(std::make_exception_ptr(std::runtime_error("The photo is no picture, or too large"))); });
    return photo;
}

/// The stored id may be damaged, so it is never trusted to be an import's or to be the last one in use.
int TakeImportId() {
    auto& storage = Service<Varnholt::StorageData::StorageDataManager>();
    // With nothing stored, this gives the id just before the first import id, so the loop tries
    // kImportedPatternId first. A stored kImportedPatternId + 4 makes it start at + 5.
    int id = std::max(storage.Get(StorageKeys::kLastImportedId, 0), AppConstants::kImportedPatternId - 1);
    do {
        // Adding 1 to the largest int would overflow, so the search goes on from the first import
        // id. Ids whose folder exists are passed over, which keeps older imports from being
        // overwritten.
        id = id == std::numeric_limits<int>::max() ? AppConstants::kImportedPatternId : id + 1;
    } while (Files::DirectoryExists(PatternFolder::Of(id)));
    // Stored before the picture is written, so an import that fails later has still used up its
    // id.
    storage.Set(StorageKeys::kLastImportedId, id);
    return id;
}

Task<std::shared_ptr<GameData>> PickAndStore(QuantizeHelper* helper) {
    co_await Delay(kSecondsBeforePicking);
    const auto photo = co_await PickPhoto();
    if (!photo) {
        // Leaves before the event is sent and an id is taken, so a canceled pick has no trace in
        // either.
        co_return nullptr;
    }
    Service<AnalyticsManager>().SetEvent(AnalyticsConstants::kOnImportClickEvent);
    const auto picture = ImageQuantization::Common::PatternPicture::FromPhoto(*helper, *photo);
    const int id = TakeImportId();

    // The picture comes first: there is nowhere to download it from, so records without it could never be played.
    co_await FileUtil::WriteFileAsync(PatternFolder::PicturePath(id), [picture] { return picture->EncodeToPng(); });
    const ServiceLocator& locator = *ServiceLocator::Instance();
    const auto game = co_await locator.ProgressComponent->CreateData(id, picture);
    game->TargetTexture = picture;
    // Handed over only once the game data exists, so a failure in CreateData adds no texture.
    locator.ContentComponent->AddTexture(id, picture);
    co_return game;
}

} // namespace

Task<std::shared_ptr<GameData>> ImportPhoto(QuantizeHelper* helper) {
    auto& windows = Service<WindowManager>();
    windows.OpenPanel(WindowId::PendingPanel);
    try {
        const auto game = co_await PickAndStore(helper);
        windows.ClosePanelById(WindowId::PendingPanel);
        co_return game;
    } catch (...) {
        windows.ClosePanelById(WindowId::PendingPanel);
        // Passes the same exception on, so that the caller can report it after the panel is gone.
        throw;
    }
}

} // namespace Game::Windows::LobbyWingowNew
