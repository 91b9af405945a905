#pragma once

#include "Varnholt/StorageData/FilePrefs.h"
#include "Varnholt/StorageData/IPlayerPrefs.h"

#include <map>

namespace Varnholt::StorageData {

/// Keeps each key in a file of its own, "prefs_<key>.bytes". Any thread may use it.
class PlayerPrefsFile : public IPlayerPrefs {
public:
    /// Creates the folder when it is missing.
    explicit PlayerPrefsFile(std::string storageDirectory);

    std::any Get(const std::string& key, const BinaryJSON::TypeInfo& type, std::any defaultValue) override;
    bool Has(const std::string& key) override;
    void Clear() override;
    bool Delete(const std::string& key) override;

    /// The file is written before this returns.
    void SetAsync(const std::string& key, std::any value);

    /// Moves on to a sub-folder, or back with an empty path. Stores made later start there too.
    void ChangeSubPath(const std::string& path);

private:
    void UseFolder(const std::string& subPath);
    std::string Folder();
    FilePrefs& GetFile(const std::string& key);

    const std::string _originalStorageDirectory;

    std::mutex _sync;
    std::string _storageDirectory;
    /// By path.
    std::map<std::string, FilePrefs> _fileCache;
};

} // namespace Varnholt::StorageData
