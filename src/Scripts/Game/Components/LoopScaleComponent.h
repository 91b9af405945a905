#pragma once

#include "Engine/Component.h"

namespace Game::Components {

/// Draws the eye to its object with a double pulse every few seconds.
class LoopScaleComponent : public Engine::Component {
private:
    void Bind(Engine::Fields& fields) override { fields.Get("scaleUp", _scaleUp); }
    void OnEnable() override { StartRoutine(Pulse()); }
    void OnDisable() override;

    Engine::Task<> Pulse();

    float _scaleUp = 1;
    float _restingScale = 1;
};

} // namespace Game::Components
