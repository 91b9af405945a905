/*
 * Saves a game's progress in steps that depend on each other: first the file, then the thumbnail
 * and the progress component, so these two show nothing that failed to reach the disk.
 */
#include "Scripts/Game/Windows/GameWindow/ProgressSaving.h"

#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Varnholt/Utils/DateTimeUtil.h"

using namespace Engine;
using namespace PixelArtCore::Common;

namespace Game::Windows::GameWindow {

Future<> WriteProgress(const Data::GameData& game) {
    // Set before the write starts, so the file carries the new date. The game is const, but the
    // record it points to is not.
    game.TargetProgressData->SaveDate = DateTimeUtil::GetDateTimeNowInSeconds();
    return FileUtil::WriteAsync(*game.TargetProgressData, PatternFolder::Of(game.TargetMeta->PatternId),
                                PatternFolder::kProgress);
}

static void RefreshThumbnail(const Data::GameData& game) {
    ServiceLocator::Instance()->TextureCach->UpdateProgressTexture(game.TargetMeta->PatternId, game.TargetData,
                                                                   game.TargetProgressData);
}

// Takes the pointer by value: the coroutine's own copy keeps the game alive while the write is
// awaited.
Task<> SaveProgress(std::shared_ptr<const Data::GameData> game) {
    co_await WriteProgress(*game);
    RefreshThumbnail(*game);
    ServiceLocator::Instance()->ProgressComponent->UpdateProgress(game->TargetMeta->PatternId,
                                                                  game->TargetProgressData);
}

} // namespace Game::Windows::GameWindow
