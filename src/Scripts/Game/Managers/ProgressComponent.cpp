/*
 * Manages the meta, data and progress records of each pattern, on disk and in a cache keyed by
 * pattern id. Loading reads all three and checks them against one another before caching them;
 * creating writes them one by one and caches them at the end. Both suspend while files are read or
 * written, and a removal may come in between. They therefore compare the pattern's removal count
 * from before with the one after, and do not cache what a removal has overtaken.
 */
#include "Scripts/Game/Managers/ProgressComponent.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Relay.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Varnholt/Utils/DateTimeUtil.h"

#include <fmt/core.h>

using namespace Engine;
using namespace PixelArtCore::Common;
using namespace PixelArtCore::Data;
using Game::Windows::GameWindow::Data::GameData;

namespace Game::Managers {

namespace {

const bool kRegistered = RegisterComponent<ProgressComponent>("ProgressComponent");

// Gives a whole game or throws, never a partial one. All three loads are requested before the
// first is awaited, so no request waits for another's result.
Task<std::shared_ptr<GameData>> ReadRecords(int patternId) {
    const std::string folder = PatternFolder::Of(patternId);
    const auto meta = FileUtil::LoadDataAsync<PatternMeta>(folder, PatternFolder::kMeta);
    const auto pattern = FileUtil::LoadDataAsync<PatternData>(folder, PatternFolder::kData);
    const auto progress = FileUtil::LoadDataAsync<ProgressData>(folder, PatternFolder::kProgress);

    auto game = std::make_shared<GameData>();
    game->TargetMeta = co_await meta;
    game->TargetData = co_await pattern;
    game->TargetProgressData = co_await progress;

    if (!game->TargetMeta || !game->TargetData || !game->TargetProgressData) {
        throw std::runtime_error("A record is missing");
    }
    // Saves go to the folder that the meta record names.
    if (game->TargetMeta->PatternId != patternId) {
        throw std::runtime_error("The records belong to another pattern");
    }
    RecordJson::RequireMatching(*game->TargetMeta, *game->TargetData, *game->TargetProgressData);
    co_return game;
}

// The record and the folder are taken by value, because the coroutine needs them across the write
// while the caller's own may be gone. The name is a bare pointer and must point to a constant that
// outlives the write. The shared record is made only after the write has finished.
template <class Record>
Task<std::shared_ptr<Record>> Store(Record record, std::string folder, const char* name) {
    co_await FileUtil::WriteAsync(record, folder, name);
    co_return std::make_shared<Record>(std::move(record));
}

Task<std::shared_ptr<PatternMeta>> CreateMeta(int patternId, const Texture& picture, const std::string& folder) {
    return Store(PatternMeta{patternId, picture.GetWidth(), picture.GetHeight()}, folder, PatternFolder::kMeta);
}

// This is a plain function, not a coroutine: the pixels are turned into a record before it
// returns, so the span need only be valid during the call.
Task<std::shared_ptr<PatternData>> CreateData(const PatternMeta& meta, std::span<const Color32> pixels,
                                              const std::string& folder) {
    return Store(PatternData::FromPixels(pixels, meta.Width, meta.Height), folder, PatternFolder::kData);
}

Task<std::shared_ptr<ProgressData>> CreateProgress(const PatternData& pattern, const std::string& folder) {
    ProgressData progress(pattern.Width, pattern.Height);
    progress.SaveDate = DateTimeUtil::GetDateTimeNowInSeconds();
    return Store(std::move(progress), folder, PatternFolder::kProgress);
}

} // namespace

Future<std::shared_ptr<GameData>> ProgressComponent::GetGameData(int patternId) {
    return RunUnder(*this, Load(patternId));
}

Future<std::shared_ptr<GameData>> ProgressComponent::CreateData(int patternId, std::shared_ptr<const Texture> picture) {
    return RunUnder(*this, Create(patternId, std::move(picture)));
}

void ProgressComponent::UpdateProgress(int patternId, std::shared_ptr<ProgressData> progress) {
    // A pattern that is not cached is ignored. The pointer is swapped inside the shared GameData,
    // so all who hold that object see the new progress, while anyone who kept the old ProgressData
    // itself still has the old one.
    if (const auto cached = _progressItemData.find(patternId); cached != _progressItemData.end()) {
        cached->second->TargetProgressData = std::move(progress);
    }
}

void ProgressComponent::RemoveItem(int patternId) {
    // Without its progress record the pattern is not started, whatever an interruption leaves of the rest.
    const std::string folder = PatternFolder::Of(patternId);
    // This stands outside Log::Catching on purpose of order: if it throws, the cache, the removal
    // count and the event below stay untouched.
    FileUtil::RemoveFile(folder, PatternFolder::kProgress);
    Log::Catching([&] {
        if (PatternFolder::IsImported(patternId)) {
            Files::DeleteDirectory(folder);
        } else {
            FileUtil::RemoveFile(folder, PatternFolder::kData);
            FileUtil::RemoveFile(folder, PatternFolder::kMeta);
            Files::Delete(Files::Combine(folder, "PreviewQ.png"));
        }
    });

    _progressItemData.erase(patternId);
    // A count serves several pending calls at once, since each compares it with the value it saw
    // itself. A creation that began at 0 finds 1 here and stops, while one begun after the removal
    // starts from 1 and goes on.
    ++_removals[patternId];
    Cleared = true;
    OnClearClick();
}

Task<std::shared_ptr<GameData>> ProgressComponent::Load(int patternId) {
    // Runs again when a removal came during the read: the records just read are then not cached,
    // and the next pass gives null or reads what has been created since. If another call filled
    // the cache meanwhile, try_emplace keeps that entry, and the return below hands out the same
    // object to both.
    while (!_progressItemData.contains(patternId)) {
        if (!PatternFolder::IsStarted(patternId)) {
            co_return nullptr;
        }
        try {
            const int removals = _removals[patternId];
            const auto game = co_await ReadRecords(patternId);
            if (removals == _removals[patternId]) {
                _progressItemData.try_emplace(patternId, game);
            }
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Pattern {} cannot be loaded: {}", patternId, error.what()));
            throw;
        }
    }
    co_return _progressItemData.at(patternId);
}

Task<std::shared_ptr<GameData>> ProgressComponent::Create(int patternId, std::shared_ptr<const Texture> picture) {
    const std::string folder = PatternFolder::Of(patternId);
    // Holds the removal count from the start of the creation. It is called after each awaited
    // write, so that a removal during one write keeps the next record from being written and the
    // game from being cached.
    const auto stopIfRemoved = [this, patternId, removals = _removals[patternId]] {
        if (removals != _removals[patternId]) {
            throw std::runtime_error(fmt::format("Pattern {} was removed while it was being created", patternId));
        }
    };

    // The progress record comes last, so a pattern counts as started only once it is whole.
    auto game = std::make_shared<GameData>();
    game->TargetMeta = co_await CreateMeta(patternId, *picture, folder);
    stopIfRemoved();
    // The qualifier is needed because the member function CreateData hides the helper of the same
    // name.
    game->TargetData = co_await Managers::CreateData(*game->TargetMeta, picture->GetPixels(), folder);
    stopIfRemoved();
    game->TargetProgressData = co_await CreateProgress(*game->TargetData, folder);
    stopIfRemoved();

    // Unlike Load, this replaces an entry that is already cached, since the pattern starts afresh.
    // Holders of the earlier GameData keep the old object.
    _progressItemData[patternId] = game;
    co_return game;
}

} // namespace Game::Managers
