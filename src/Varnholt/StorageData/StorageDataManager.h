#pragma once

#include "Engine/Application.h"
#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeOf.h"
#include "Varnholt/StorageData/PlayerPrefsFile.h"

namespace Varnholt::StorageData {

/// The game's small persistent state: one file a key in the data folder, cached in memory. See BinaryJSON for the
/// classes that can be stored. A failure of the disk is logged, never thrown.
class StorageDataManager {
public:
    /// The default when the key has no readable value. Throws when this run has cached it as another class.
    template <class T>
    T Get(const std::string& key, T defaultValue = {}) {
        std::any value = Storage().Get(key, BinaryJSON::TypeOf<T>(), std::move(defaultValue));
        if (BinaryJSON::Nullable<T> && value.type() == typeid(nullptr)) {
            return T{};
        }
        return std::any_cast<T>(std::move(value));
    }

    /// The file is written before this returns.
    template <class T>
    void Set(const std::string& key, T value) {
        // The encoder finds the class by its type, so it must have been described.
        BinaryJSON::TypeOf<T>();
        Storage().SetAsync(key, std::move(value));
    }

    bool Has(const std::string& key) { return Storage().Has(key); }
    /// Says whether the key existed.
    bool Delete(const std::string& key) { return Storage().Delete(key); }
    void Clear() { Storage().Clear(); }
    void ChangeSubPath(const std::string& path) { Storage().ChangeSubPath(path); }

private:
    PlayerPrefsFile& Storage() {
        std::call_once(_created, [this] { _data.emplace(_storageDirectory); });
        return *_data;
    }

    const std::string _storageDirectory = Engine::Application::PersistentDataPath();
    std::once_flag _created;
    std::optional<PlayerPrefsFile> _data;
};

} // namespace Varnholt::StorageData
