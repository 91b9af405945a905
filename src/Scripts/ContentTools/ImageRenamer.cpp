/*
 * Renames the pictures in a folder to consecutive numbers, each with its own extension in lower
 * case. Files with other extensions are passed over, and a move that throws is logged without
 * stopping the rest.
 */
#include "Scripts/ContentTools/ImageRenamer.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Scripts/ContentTools/FileNames.h"
#include "Scripts/Game/Constants/AppConstants.h"

#include <fmt/core.h>

#include <array>

using namespace Engine;

namespace Game::ContentTools::ImageRenamer {

namespace {

constexpr std::array kPictureExtensions{".png", ".jpg", ".jpeg", ".bmp", ".tiff", ".gif"};

} // namespace

bool RenameImages(const std::string& folder) {
    if (!Files::DirectoryExists(folder)) {
        Log::Error("Папка не найдена: " + folder);
        return false;
    }

    int renamed = 0;
    bool succeeded = true;
    for (const std::string& name : Files::ListFiles(folder)) {
        const std::string extension = LowerCaseExtension(name);
        if (std::ranges::find(kPictureExtensions, extension) == kPictureExtensions.end()) {
            continue;
        }
        // Counts only the moves that succeeded, so a failure uses up no number: if the second of
        // three pictures fails, the third is tried with the start id plus 1 as well.
        const int patternId = Constants::AppConstants::kMysteryStartPatternId + renamed;
        const std::string from = Files::Combine(folder, name);
        const std::string to = Files::Combine(folder, fmt::format("{0}{1}", patternId, extension));
        try {
            Files::Move(from, to);
            Log::Info(fmt::format("Файл переименован: {} -> {}", from, to));
            ++renamed;
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Не удалось переименовать файл {}: {}", from, error.what()));
            // One failure settles the return value, even when later pictures are renamed.
            succeeded = false;
        }
    }
    Log::Info(fmt::format("Переименование завершено. Успешно переименовано файлов: {0}", renamed));
    return succeeded;
}

} // namespace Game::ContentTools::ImageRenamer
