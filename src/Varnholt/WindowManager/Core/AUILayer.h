#pragma once

#include "Varnholt/WindowManager/Core/BaseWindowView.h"

namespace Varnholt::WindowManager {

class APanelView;
class AWindowView;

/// A registry of screens by id. A screen stays in it until it is destroyed, at the end of the frame that closed it.
/// A request that makes no sense is logged and changes nothing.
class AUILayer : public Engine::Component {
public:
    virtual void ShowScreen(BaseWindowView& screen, bool addToHistory) = 0;
    virtual void HideScreen(BaseWindowView& screen) = 0;
    virtual void Initialize();
    /// Moves the screen's object to where this layer draws it.
    virtual void SetContainer(BaseWindowView& screen);
    /// Releases every screen, the hidden ones too.
    virtual void HideAll();

    void RegisterScreen(const ScreenId& id, BaseWindowView& screen);
    void UnregisterScreen(const ScreenId& id, BaseWindowView& screen);
    void ShowScreenById(const ScreenId& id, bool addToHistory);
    void HideScreenById(const ScreenId& id);

    bool IsScreenRegistered(const ScreenId& id) const { return FindScreen(id) != nullptr; }
    bool HasScreen(const ScreenId& id) const { return IsScreenRegistered(id); }
    bool HasRegisteredScreens() const { return !_registeredScreens.empty(); }

    // Null when the id is not held, or is held by a screen of the other kind.
    BaseWindowView* FindScreen(const ScreenId& id) const;
    APanelView* GetAPanelViewById(const ScreenId& id) const;
    AWindowView* GetWindowViewById(const ScreenId& id) const;

protected:
    virtual void ProcessScreenRegister(const ScreenId& id, BaseWindowView& screen);
    virtual void ProcessScreenUnregister(const ScreenId& id, BaseWindowView& screen);

private:
    struct Entry {
        ScreenId Id;
        Engine::Ref<BaseWindowView> Screen;
    };

    void OnScreenDestroyed(BaseWindowView& screen);

    /// In the order of registration.
    std::vector<Entry> _registeredScreens;
};

} // namespace Varnholt::WindowManager
