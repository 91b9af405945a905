#pragma once

#include "Engine/Task.h"
#include "Engine/Widgets/UiRaycaster.h"
#include "Varnholt/WindowManager/IWindowManager.h"

namespace Varnholt::MVC {
class ModuleManager;
}

namespace Varnholt::ResourceLoad {
class ResourceLoadManager;
}

namespace Varnholt::WindowManager {

class AUILayer;
class BaseWindowView;
class PanelsLayer;
class WindowsLayer;

class BaseWindowManager : public Engine::Trackable, public IWindowManager {
public:
    BaseWindowManager();

    void Initialize() override;
    void Dispose() override;

    void OpenWindow(const ScreenId& id, std::shared_ptr<MVC::WindowData> data = nullptr) override;
    void OpenPanel(const ScreenId& id, std::shared_ptr<MVC::WindowData> data = nullptr) override;

    void AddToQueue(QueueWindowData request, bool showAfterAdd) override;
    void OpenWindowByQueue(const QueueWindowData& request) override;
    /// Opens the first queued window.
    void OpenWindowByQueue();

    void CloseWindowById(const ScreenId& id) override;
    void ClosePanelById(const ScreenId& id);
    void CloseAll() override;
    void CloseAllPanels() override;
    void CloseAllWindows() override;
    /// At once, and with every window that is still loading. The full window stays.
    void CloseAllPopups();

    void UnregisterPanel(const ScreenId& id, APanelView& panel) override;
    void UnregisterWindow(const ScreenId& id, AWindowView& window) override;

    bool IsPanelOpen(const ScreenId& id) const override;
    bool IsScreenRegistered(const ScreenId& id) const override;
    bool IsScreenRegistered(const ScreenId& id, ScreenKind& kind) const override;
    /// Panels do not count.
    bool HasRegisteredScreens() const;
    APanelView* GetAPanelViewById(const ScreenId& id) const override;
    AWindowView* GetWindowViewById(const ScreenId& id) const override;

    void LockScreen() override;
    void UnlockScreen() override;

protected:
    /// Fills the three members below from the scene.
    virtual void SetData() {}

    Engine::UiRaycaster _uiRaycaster;
    Engine::Ref<PanelsLayer> _panelsLayer;
    Engine::Ref<WindowsLayer> _windowsLayer;

private:
    struct Opening;

    template <class TView>
    void Open(Opening request);
    void OnLoaded(const Opening& opening, BaseWindowView& view);
    void CancelOpenings(const AUILayer& layer, const ScreenId* id);

    void Close(AUILayer& layer, const ScreenId& id);
    /// Locks input for that long, then unlocks it and calls back.
    Engine::Task<> ChangeInteractableWithDelay(float seconds, std::function<void()> callback = {});

    MVC::ModuleManager& _moduleManager;
    ResourceLoad::ResourceLoadManager& _resourceLoadManager;
    /// Each is owned by its load, so one that failed leaves no trace here.
    std::vector<std::weak_ptr<Opening>> _openings;
};

} // namespace Varnholt::WindowManager
