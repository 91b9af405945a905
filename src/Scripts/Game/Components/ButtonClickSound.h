#pragma once

#include "Engine/Component.h"

namespace Game::Components {

/// The click of every Tappable. It is silent while it is disabled, and outside the main scene.
class ButtonClickSound : public Engine::Component {
public:
    /// For a control that sounds at a moment of its own choosing.
    static void Play();

private:
    void Awake() override;
    void OnClick();
};

} // namespace Game::Components
