#pragma once

#include "Engine/Event.h"
#include "Varnholt/WindowManager/Core/ScreenId.h"

namespace Varnholt::WindowManager {

class BaseWindowView;

/// A screen as its layer sees it.
class IUIScreenController {
public:
    virtual ~IUIScreenController() = default;

    virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    /// Without needToDestroy the screen is only switched off, and can be shown again.
    virtual void Hide(bool needToDestroy) = 0;

    /// Set by the layer that registers the screen.
    ScreenId WindowId;
    Engine::Event<BaseWindowView&> CloseRequest;
    Engine::Event<BaseWindowView&> ScreenDestroyed;
};

} // namespace Varnholt::WindowManager
