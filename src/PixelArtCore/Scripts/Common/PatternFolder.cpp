/*
 * Derives a pattern's paths and picture type from its id alone. Whether it is started is read from
 * the disk.
 */
#include "PixelArtCore/Scripts/Common/PatternFolder.h"

#include "Engine/Files.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Scripts/Game/Constants/AppConstants.h"

#include <fmt/core.h>

namespace PixelArtCore::Common::PatternFolder {

std::string Root() {
    return FileUtil::GetDirectoryPath("Patterns");
}

std::string Of(int patternId) {
    return fmt::format("{}/{}", Root(), patternId);
}

bool IsImported(int patternId) {
    // Ids from the constant upwards belong to imported photos, those below it to downloads.
    return patternId >= Game::Constants::AppConstants::kImportedPatternId;
}

bool IsStarted(int patternId) {
    // The file's presence is enough; its content is not read.
    return Engine::Files::Exists(FileUtil::GetFullPath(Of(patternId), kProgress));
}

ImageTypes PictureType(int patternId) {
    return IsImported(patternId) ? ImageTypes::png : ImageTypes::jpg;
}

std::string PicturePath(int patternId, ImageTypes type) {
    // Pattern 7 as jpg gives 7/7.jpg under the root.
    return fmt::format("{}/{}.{}", Of(patternId), patternId, type == ImageTypes::png ? "png" : "jpg");
}

std::string PicturePath(int patternId) {
    return PicturePath(patternId, PictureType(patternId));
}

} // namespace PixelArtCore::Common::PatternFolder
