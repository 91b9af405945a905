#pragma once

#include <QLockFile>

namespace Apps {

/// Creates the data folder and keeps other copies of the game out of it. The lock of a copy that crashed is taken over.
class DataFolderLock {
public:
    /// Throws when the folder is in use or cannot be written.
    explicit DataFolderLock(const QString& folder);

private:
    QLockFile _lock;
};

} // namespace Apps
