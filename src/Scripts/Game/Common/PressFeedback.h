#pragma once

#include "Engine/Tween.h"
#include "Engine/Widgets/Button.h"

/// What a cell does under a finger: it shrinks a little, and grows back when let go.
/// Its Tappable sets pressedScale to 1, so that it does not shrink twice.
namespace Common::PressFeedback {

inline constexpr float kPressedScale = 0.95f;
inline constexpr float kDuration = 0.2f;

inline void ScaleTo(const Engine::Object& target, float scale) {
    Engine::Tween::Kill(target);
    // A closing toast would otherwise leave the cell a little shrunk until it is pressed again.
    Engine::Tween::Scale(target, scale, kDuration).SpareFromKillAll();
}

inline void Press(const Engine::Object& target) {
    ScaleTo(target, kPressedScale);
}

inline void Release(const Engine::Object& target) {
    ScaleTo(target, 1);
}

/// The target answers the button's presses for as long as the owner lives.
inline void Connect(const Engine::Trackable* owner, const Engine::Button& button, const Engine::Object& target) {
    button.OnPointerDown().Add(owner, [target] { Press(target); });
    button.OnPointerUp().Add(owner, [target] { Release(target); });
}

} // namespace Common::PressFeedback
