#pragma once

#include "Varnholt/WindowManager/Core/AUILayer.h"
#include "Varnholt/WindowManager/Window/QueueWindowData.h"

#include <deque>

namespace Varnholt::WindowManager {

class WindowParaLayer;

/// Shows at most one full window and one popup. A full window replaces the one before it; a popup covers the one
/// before it, which comes back when it closes. Field: priorityParaLayer.
class WindowsLayer : public AUILayer {
public:
    /// A queued request's turn has come.
    Engine::Event<const QueueWindowData&> OPEN_WINDOW_OF_QUEUE;

    AWindowView* ActiveWindow() const { return _activeWindow.Get(); }
    AWindowView* ActivePopup() const { return _activePopup.Get(); }

    void ShowScreen(BaseWindowView& screen, bool addToHistory) override;
    void HideScreen(BaseWindowView& screen) override;
    void Initialize() override;
    void SetContainer(BaseWindowView& screen) override;
    void HideAll() override;
    /// The covered ones too. The full window stays.
    void HidePopups();

    void EnqueueWindow(QueueWindowData request);
    /// Takes the first request, if there is one, in the next frame.
    void ShowNextInQueue();

protected:
    void Bind(Engine::Fields& fields) override;
    void ProcessScreenRegister(const ScreenId& id, BaseWindowView& screen) override;
    void ProcessScreenUnregister(const ScreenId& id, BaseWindowView& screen) override;

private:
    struct WindowHistoryEntry {
        Engine::Ref<AWindowView> Screen;

        void Show() const;
    };

    void DoShow(AWindowView& window, bool addToHistory);
    void CoverActivePopup(bool addToHistory);
    void ShowPreviousInHistory();
    void RemoveFromHistory(const BaseWindowView& screen);
    Engine::Task<> RaiseNextInQueue();
    void OnCloseRequestedByWindow(BaseWindowView& screen);

    Engine::Ref<WindowParaLayer> _priorityParaLayer;
    Engine::Ref<AWindowView> _activeWindow;
    Engine::Ref<AWindowView> _activePopup;
    std::deque<QueueWindowData> _windowQueue;
    /// The covered popups, each at most once, the latest last.
    std::vector<WindowHistoryEntry> _windowHistory;
};

} // namespace Varnholt::WindowManager
