#pragma once

#include "Scripts/Game/Windows/WindowId.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/WindowManager/BaseWindowManager.h"

namespace Common {
class ContentRoot;
}

namespace Game::Managers {

/// Opens and closes the game's screens by WindowId, on the layers of the main scene.
class WindowManager : public Varnholt::WindowManager::BaseWindowManager {
public:
    WindowManager();

private:
    void SetData() override;

    Common::ContentRoot& _contentRoot;
};

} // namespace Game::Managers
