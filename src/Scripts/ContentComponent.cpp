/*
 * Serves pattern pictures from a map in memory, then from the pattern's file, then from the
 * backend, and offers what it found to the map. When an addition finds the map full, a clearing
 * empties it over several frames. Additions made meanwhile wait in _textureCache and move into the
 * map at the end; _isRemovingTextures decides which of the two receives a picture.
 */
#include "Scripts/ContentComponent.h"

#include "Backend/Client/Client.h"
#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Log.h"
#include "Engine/Relay.h"
#include "Engine/Wait.h"
#include "PixelArtCore/Scripts/Common/FileUtil.h"

#include <fmt/core.h>

using namespace Engine;
using namespace PixelArtCore::Common;

namespace Game {

namespace {

const bool kRegistered = RegisterComponent<ContentComponent>("ContentComponent");

constexpr std::size_t kMaxDownloadBytes = 1 << 20;
constexpr int kPicturesReleasedPerFrame = 5;

void LogFailedDownload(int patternId, std::string_view reason) {
    Log::Error(fmt::format("The picture of pattern {} could not be downloaded: {}", patternId, reason));
}

// Gives null when the download or the decoding fails, while a write that throws passes its
// exception on to the awaiting caller.
Task<std::shared_ptr<Texture>> DownloadAndStore(int patternId) {
    const std::optional<std::string> bytes = co_await ContentComponent::DownloadTexture(patternId);
    if (!bytes) {
        co_return nullptr;
    }
    // Decoding comes before the write, so bytes that are no picture never reach the pattern's
    // folder.
    auto picture = co_await Jobs::Run([bytes] { return Texture::Decode(*bytes); });
    if (!picture) {
        LogFailedDownload(patternId, "it is no picture, or too large");
        co_return nullptr;
    }
    co_await FileUtil::WriteFileAsync(PatternFolder::PicturePath(patternId), [bytes] { return *bytes; });
    co_return picture;
}

} // namespace

Future<std::shared_ptr<Texture>> ContentComponent::GetTexture(int patternId) {
    return RunUnder(*this, Fetch(patternId));
}

void ContentComponent::AddTexture(int patternId, std::shared_ptr<Texture> picture) {
    // The clearing loop runs until the map is empty, so a picture put there now would be erased
    // with the rest.
    if (_isRemovingTextures) {
        _textureCache.emplace_back(patternId, std::move(picture));
        return;
    }
    if (_content.contains(patternId)) {
        return;
    }
    Log::Info(fmt::format("--- _content size = {}", _content.size()));
    // With 150 entries held, the next new id starts the clearing. Fetch still returns that picture
    // to its own caller.
    if (_content.size() >= MAX_TEXTURES_CACHE) {
        Run(Clear());
    } else {
        _content.emplace(patternId, std::move(picture));
    }
}

Future<std::optional<std::string>> ContentComponent::DownloadTexture(int patternId) {
    // Both handlers hold a copy of this future, so whichever one runs settles it for the caller.
    const Future<std::optional<std::string>> bytes;
    Backend::Client::Current().Download(
        fmt::format("images/{}.png", patternId), kMaxDownloadBytes,
        [bytes](const Backend::DownloadResult& result) {
            bytes.Resolve(std::string(result.Bytes.begin(), result.Bytes.end()));
        },
        [bytes, patternId](const Backend::Error& error) {
            LogFailedDownload(patternId, error.Message);
            bytes.Resolve(std::nullopt);
        });
    return bytes;
}

Task<std::shared_ptr<Texture>> ContentComponent::Fetch(int patternId) {
    if (const auto cached = _content.find(patternId); cached != _content.end()) {
        co_return cached->second;
    }

    std::shared_ptr<Texture> picture;
    if (Files::Exists(PatternFolder::PicturePath(patternId))) {
        picture = co_await FileUtil::LoadTexture(patternId, PatternFolder::PictureType(patternId));
        // A damaged download would lock its pattern out for good, so it is fetched again and replaced. An imported
        // photo exists nowhere else, and stays for the player to clear.
        if (!picture && !PatternFolder::IsImported(patternId)) {
            picture = co_await DownloadAndStore(patternId);
        }
    } else {
        picture = co_await DownloadAndStore(patternId);
    }
    if (picture) {
        AddTexture(patternId, picture);
    }
    co_return picture;
}

Task<> ContentComponent::Clear() {
    Log::Info("=== Clearing ===");
    // Set before the first await, so that additions during any of the pauses go to the side list
    // and cannot start a second clearing.
    _isRemovingTextures = true;
    // A listener that throws must not leave the store clearing for good.
    Log::Catching(EventOnStartClearing);
    co_await NextFrame();

    for (int released = 0; !_content.empty(); ++released) {
        _content.erase(_content.begin());
        // Pauses after releases 0, 5, 10 and so on, which spreads 150 pictures over 30 pauses.
        if (released % kPicturesReleasedPerFrame == 0) {
            co_await NextFrame();
        }
    }

    // The exchange leaves the side list empty for the next clearing. For an id that was added
    // twice, try_emplace keeps the older picture, as AddTexture does.
    for (auto& [patternId, picture] : std::exchange(_textureCache, {})) {
        _content.try_emplace(patternId, std::move(picture));
    }
    // Lowered before the end event, so that a listener that adds a picture reaches the map again.
    _isRemovingTextures = false;
    EventOnEndClearing();
}

} // namespace Game
