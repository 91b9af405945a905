#pragma once

#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/WindowManager/Window/QueueWindowData.h"

namespace Varnholt::WindowManager {

class APanelView;
class AWindowView;

enum class ScreenKind { None, Window, Panel };

/// Opens and closes screens by id. Every call returns at once; a screen that has to be loaded appears in a later frame.
///
/// Data reaches only a newly loaded screen. An open of an id that is loading is dropped, and a close cancels the load.
/// An open of an id that was closed in the same frame loads a fresh instance.
class IWindowManager : public DIContainer::IInitializable, public DIContainer::IDisposable {
public:
    virtual void OpenPanel(const ScreenId& id, std::shared_ptr<MVC::WindowData> data) = 0;
    virtual void AddToQueue(QueueWindowData request, bool showAfterAdd) = 0;
    /// As OpenWindow, but a popup that it covers does not come back.
    virtual void OpenWindowByQueue(const QueueWindowData& request) = 0;
    /// Locks input for the length of the window's opening clip.
    virtual void OpenWindow(const ScreenId& id, std::shared_ptr<MVC::WindowData> data) = 0;

    virtual void UnregisterPanel(const ScreenId& id, APanelView& panel) = 0;
    virtual void UnregisterWindow(const ScreenId& id, AWindowView& window) = 0;
    virtual bool IsPanelOpen(const ScreenId& id) const = 0;

    virtual void CloseWindowById(const ScreenId& id) = 0;
    virtual void CloseAll() = 0;
    virtual void CloseAllPanels() = 0;
    virtual void CloseAllWindows() = 0;

    /// True from the end of the load until the end of the frame in which the screen closed.
    virtual bool IsScreenRegistered(const ScreenId& id) const = 0;
    virtual bool IsScreenRegistered(const ScreenId& id, ScreenKind& kind) const = 0;

    // One switch, not a count: any unlock ends every lock.
    virtual void LockScreen() = 0;
    virtual void UnlockScreen() = 0;

    virtual APanelView* GetAPanelViewById(const ScreenId& id) const = 0;
    virtual AWindowView* GetWindowViewById(const ScreenId& id) const = 0;
};

} // namespace Varnholt::WindowManager
