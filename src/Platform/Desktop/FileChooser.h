#pragma once

#include "Platform/Desktop/Outside.h"
#include "Platform/Desktop/SceneOverlay.h"

#include <filesystem>

namespace Platform::Desktop {

/// The desktop's file dialog for pictures, or Qt's own where the desktop offers none.
class FileChooser : public SceneOverlay {
public:
    /// With a file name it asks where to save, and without one what to open.
    static void Show(const std::string& title, const std::filesystem::path& folder,
                     const std::filesystem::path& fileName, Outside::FileChosen onChosen);

private:
    void Finish();

    Outside::FileChosen _onChosen;
};

} // namespace Platform::Desktop
