#include "Apps/Game/DataFolderLock.h"

#include <QDir>

#include <stdexcept>

namespace Apps {

DataFolderLock::DataFolderLock(const QString& folder) : _lock(folder + "/stitchery.lock") {
    // A game may run for hours, so age says nothing about a lock.
    _lock.setStaleLockTime(0);
    if (QDir().mkpath(folder) && _lock.tryLock()) {
        return;
    }
    if (_lock.error() == QLockFile::LockFailedError) {
        throw std::runtime_error("Another copy of the game is using " + folder.toStdString() +
                                 ". Close it, or choose another folder with --data-dir.");
    }
    throw std::runtime_error("Cannot write to the data folder " + folder.toStdString() + ".");
}

} // namespace Apps
