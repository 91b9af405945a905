/*
 * Finds the started patterns on the device and returns their progress, newest save first. One job
 * lists the folders, then the ids are split into batches that jobs read and check.
 * GetProgressItems gathers the results and sorts them. A pattern that cannot be read becomes an
 * item with default values instead of failing the scan.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/MyWork/ProgressItems.h"

#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Log.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"
#include "Scripts/Game/ServerSettings/ParseInt.h"

#include <fmt/core.h>

#include <algorithm>

using namespace Engine;
using namespace PixelArtCore::Common;
using namespace PixelArtCore::Data;

namespace Game::Windows::LobbyWingowNew {

namespace {

/// Few enough to keep every worker busy, and many enough that handing them out costs the frame nothing.
constexpr std::size_t kPatternsPerJob = 16;

std::vector<int> ListStartedPatterns() {
    if (!Files::DirectoryExists(PatternFolder::Root())) {
        Log::Info("No directory Patterns");
        return {};
    }
    std::vector<int> ids;
    for (const std::string& name : Files::ListDirectories(PatternFolder::Root())) {
        // A folder "007" would otherwise list pattern 7 a second time.
        const auto id = ServerSettings::ParseInt(name);
        // The name must survive the trip to a number and back, and the check for a started pattern
        // comes last, once there is an id to ask about.
        if (id && std::to_string(*id) == name && PatternFolder::IsStarted(*id)) {
            ids.push_back(*id);
        }
    }
    return ids;
}

template <class Record>
Record ReadRecord(int patternId, const char* name) {
    return RecordJson::Parse<Record>(Files::Read(FileUtil::GetFullPath(PatternFolder::Of(patternId), name)));
}

// The meta and data records are read just to be matched against the progress. An exception from
// any step ends in the catch, so one bad folder does not cost its batch the other items.
ProgressItem ReadItem(int patternId) {
    try {
        const auto progress = ReadRecord<ProgressData>(patternId, PatternFolder::kProgress);
        RecordJson::RequireMatching(ReadRecord<PatternMeta>(patternId, PatternFolder::kMeta),
                                    ReadRecord<PatternData>(patternId, PatternFolder::kData), progress);
        return {patternId, progress.Percents, progress.SaveDate};
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Pattern {} is damaged: {}", patternId, error.what()));
        return {patternId};
    }
}

Future<std::vector<ProgressItem>> ReadItems(std::vector<int> ids) {
    // The job owns its ids, so it does not depend on the caller's vector.
    return Jobs::Run([ids = std::move(ids)] {
        std::vector<ProgressItem> items;
        std::ranges::transform(ids, std::back_inserter(items), ReadItem);
        return items;
    });
}

} // namespace

Task<std::vector<ProgressItem>> GetProgressItems() {
    // The listing waits its turn behind the saves, so the reads that follow it see them all.
    const std::vector<int> ids = co_await Jobs::Run(ListStartedPatterns, Jobs::Queue::Files);

    std::vector<Future<std::vector<ProgressItem>>> reads;
    for (std::size_t first = 0; first < ids.size(); first += kPatternsPerJob) {
        // With 40 ids the batches are 0 to 15, 16 to 31 and 32 to 39; the min keeps the last one
        // from running past the end.
        reads.push_back(ReadItems({ids.begin() + first, ids.begin() + std::min(first + kPatternsPerJob, ids.size())}));
    }

    std::vector<ProgressItem> items;
    // All batches are handed out before the first wait. Awaiting them in order makes the result
    // independent of which finishes first.
    for (const auto& read : reads) {
        std::ranges::copy(co_await read, std::back_inserter(items));
    }
    // Equal dates keep the listing order, and damaged items, holding the smallest possible date,
    // sink to the end.
    std::ranges::stable_sort(items, std::greater(), &ProgressItem::SaveDate);
    co_return items;
}

} // namespace Game::Windows::LobbyWingowNew
