/*
 * Maps each key to a file in the current folder and passes the work to that file's FilePrefs, made
 * on first use and kept. The sub path is shared by all stores, so a new one starts in the folder
 * chosen last. Where both locks are needed, subPathSync is taken before _sync.
 */
#include "Varnholt/StorageData/PlayerPrefsFile.h"

#include "Engine/Files.h"
#include "Varnholt/StorageData/LoggingErrors.h"

using namespace Engine;

namespace Varnholt::StorageData {

namespace {

constexpr std::string_view kFilePrefix = "prefs_";
constexpr std::string_view kFileExtension = ".bytes";

std::mutex subPathSync;
std::string sharedSubPath;

std::string WithoutTrailingSeparators(std::string path) {
    for (const char separator : {'/', '\\'}) {
        // For "data//" the last other character is at 3, so the text is cut from 4. An empty path
        // gives npos, which wraps to 0 and erases nothing.
        path.erase(path.find_last_not_of(separator) + 1);
    }
    return path;
}

} // namespace

PlayerPrefsFile::PlayerPrefsFile(std::string storageDirectory)
    : _originalStorageDirectory(WithoutTrailingSeparators(std::move(storageDirectory))) {
    const std::scoped_lock lock(subPathSync);
    UseFolder(sharedSubPath);
}

std::any PlayerPrefsFile::Get(const std::string& key, const BinaryJSON::TypeInfo& type, std::any defaultValue) {
    return GetFile(key).ReadObject(type, std::move(defaultValue));
}

bool PlayerPrefsFile::Has(const std::string& key) {
    return GetFile(key).Exits();
}

void PlayerPrefsFile::Clear() {
    LoggingErrors([this] {
        const std::string folder = Folder();
        if (!Files::DirectoryExists(folder)) {
            return;
        }
        for (const std::string& name : Files::ListFiles(folder)) {
            if (name.starts_with(kFilePrefix) && name.ends_with(kFileExtension)) {
                // From "prefs_score.bytes", 17 characters long, this takes 17 - 6 - 6 = 5 from
                // position 6: "score". Delete clears the cached value along with the file.
                Delete(name.substr(kFilePrefix.size(), name.size() - kFilePrefix.size() - kFileExtension.size()));
            }
        }
    });
}

bool PlayerPrefsFile::Delete(const std::string& key) {
    FilePrefs& file = GetFile(key);
    // Asked first, because after the deletion there is nothing left to tell by.
    const bool existed = file.Exits();
    if (existed) {
        file.Delete();
    }
    return existed;
}

// The file work is done before this returns, since FilePrefs::Write runs its queue.
void PlayerPrefsFile::SetAsync(const std::string& key, std::any value) {
    GetFile(key).Write(std::move(value));
}

void PlayerPrefsFile::ChangeSubPath(const std::string& path) {
    const std::scoped_lock lock(subPathSync);
    sharedSubPath = path;
    // Moves this store at once; others that already exist keep their folder.
    UseFolder(path);
}

void PlayerPrefsFile::UseFolder(const std::string& subPath) {
    const std::string folder = subPath.empty() ? _originalStorageDirectory : _originalStorageDirectory + '/' + subPath;
    LoggingErrors([&] { Files::CreateDirectory(folder); });
    const std::scoped_lock lock(_sync);
    _storageDirectory = folder;
}

std::string PlayerPrefsFile::Folder() {
    const std::scoped_lock lock(_sync);
    return _storageDirectory;
}

FilePrefs& PlayerPrefsFile::GetFile(const std::string& key) {
    // Folder takes and releases _sync itself, so it is called before the lock below.
    const std::string path = Files::Combine(Folder(), std::string(kFilePrefix).append(key).append(kFileExtension));
    const std::scoped_lock lock(_sync);
    // Keyed by the full path, so one key has separate entries under different sub paths. The
    // reference is used after the lock is gone, so entries must neither move nor be erased.
    return _fileCache.try_emplace(path, path).first->second;
}

} // namespace Varnholt::StorageData
