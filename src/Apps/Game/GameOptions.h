#pragma once

#include <QSize>
#include <QString>

namespace Apps {

struct GameOptions {
    QString DataFolder;
    /// Empty for the embedded backend.
    QString BackendUrl;
    /// Empty for the default.
    QSize WindowSize;
    bool IsDevBuild = false;
};

/// Needs no display. Answers --help and --version itself, and exits. A bad option throws.
GameOptions ParseGameOptions(int argc, char** argv);

} // namespace Apps
