#pragma once

#include "Varnholt/MVC/WindowData.h"
#include "Varnholt/WindowManager/Core/ScreenId.h"

#include <memory>

namespace Varnholt::WindowManager {

/// A request to open a window when its turn comes.
struct QueueWindowData {
    ScreenId WindowId;
    std::shared_ptr<MVC::WindowData> WindowData;
};

} // namespace Varnholt::WindowManager
