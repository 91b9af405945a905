#pragma once

#include "Engine/Tween.h"

/// The turning of a waiting icon.
namespace Common::Spinner {

inline constexpr float kSecondsPerTurn = 1.5f;

/// Turns the icon clockwise until it is stopped, also through a closing toast. Starting it again does not make it any
/// faster.
inline void Start(const Engine::Object& icon, float secondsPerTurn = kSecondsPerTurn) {
    Engine::Tween::Kill(icon);
    icon.SetRotation(0);
    Engine::Tween::Rotate(icon, -360, secondsPerTurn)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::Tween::kForever)
        .SpareFromKillAll();
}

/// Stops the icon and hides it.
inline void Stop(const Engine::Object& icon) {
    Engine::Tween::Kill(icon);
    icon.SetRotation(0);
    icon.SetActive(false);
}

} // namespace Common::Spinner
