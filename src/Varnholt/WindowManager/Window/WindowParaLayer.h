#pragma once

#include "Engine/Component.h"

namespace Varnholt::WindowManager {

class AWindowView;

/// The parent of the popups. Optional field: darkenBgObject, which is on while a popup that dims is shown.
class WindowParaLayer : public Engine::Component {
public:
    void AddScreen(AWindowView& popup);
    void ShowDarkBackground();

    /// Looks again a little later, so that the darkening does not blink between one popup and the next.
    void UpdateDarkBackground();

private:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> UpdateBG();
    void SetDarkened(bool darkened);

    Engine::Object _darkenBgObject;
    std::vector<Engine::Ref<AWindowView>> _containedScreens;
};

} // namespace Varnholt::WindowManager
