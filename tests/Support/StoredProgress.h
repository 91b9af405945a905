#pragma once

#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Support/GameTest.h"

#include <algorithm>

namespace Support {

/// Leaves the records of a shipped pattern that is painted so far, from the bottom up. The game must be running; its
/// screens show the pattern from their next opening.
inline void StoreProgress(GameTest& test, int patternId, int percents) {
    namespace PatternFolder = PixelArtCore::Common::PatternFolder;
    const auto picture = test.Await(test.Locator().ContentComponent->GetTexture(patternId));
    const auto game = test.Await(test.Locator().ProgressComponent->CreateData(patternId, picture));
    auto& progress = *game->TargetProgressData;
    progress.Percents = percents;
    std::copy_n(game->TargetData->Pixels.begin(), progress.Pixels.size() * percents / 100, progress.Pixels.begin());
    PixelArtCore::Common::FileUtil::Write(progress, PatternFolder::Of(patternId), PatternFolder::kProgress);
}

} // namespace Support
