#pragma once

#include "Engine/Future.h"
#include "Engine/Texture.h"
#include "PixelArtCore/Scripts/Common/PatternFolder.h"
#include "PixelArtCore/Scripts/Data/RecordJson.h"

#include <functional>

/// Reads and writes the pattern records, from the main thread. Operations reach the disk in the order asked, and each
/// write replaces its file atomically. A directory is either relative to the data folder or absolute.
namespace PixelArtCore::Common::FileUtil {

std::string GetDirectoryPath(std::string_view directory);
std::string GetFullPath(std::string_view directory, std::string_view fileName, std::string_view extension = ".json");

// ---- Work that is under way on return, and finishes whether or not it is awaited ----

/// Writes what encode returns, calling it on a worker. Creates the file's folder when it is missing.
Engine::Future<> WriteFileAsync(std::string path, std::function<std::string()> encode);

/// Saves the record as it is now, also when the game is quitting.
template <class Record>
Engine::Future<> WriteAsync(Record record, std::string_view directory, std::string_view fileName) {
    return WriteFileAsync(GetFullPath(directory, fileName),
                          [record = std::move(record)] { return Data::RecordJson::Write(record); });
}

/// Null when the file does not exist. Records are parsed side by side: to load many, start them all, then await each.
template <class Record>
Engine::Future<std::shared_ptr<Record>> LoadDataAsync(std::string_view directory, std::string_view fileName);

/// LoadDataAsync with a callback, which gets null also after a failure.
template <class Record>
void LoadData(std::string_view directory, std::string_view fileName,
              std::function<void(std::shared_ptr<Record>)> onLoaded);

/// Null when the picture is missing or does not load.
Engine::Task<std::shared_ptr<Engine::Texture>> LoadTexture(int patternId, ImageTypes type);

// ---- Calls that block until the earlier operations and their own are done. A failure throws. ----

void WriteText(std::string_view text, std::string_view directory, std::string_view fileName);

template <class Record>
void Write(const Record& record, std::string_view directory, std::string_view fileName) {
    WriteText(Data::RecordJson::Write(record), directory, fileName);
}

/// Null when the file does not exist. With fromResources the directory lies in the game's installed data.
template <class Record>
std::shared_ptr<Record> Load(std::string_view directory, std::string_view fileName, bool fromResources = false);

void RemoveFile(std::string_view directory, std::string_view fileName);

} // namespace PixelArtCore::Common::FileUtil
