#include "Scripts/Game/Components/LoopScaleComponent.h"

#include "Engine/Tween.h"
#include "Engine/Wait.h"

using namespace Engine;

namespace Game::Components {

static const bool kRegistered = RegisterComponent<LoopScaleComponent>("LoopScaleComponent");

static constexpr float kStrokeSeconds = 0.2f;
static constexpr int kStrokes = 4;
static constexpr double kPeriodSeconds = 5;

Task<> LoopScaleComponent::Pulse() {
    _restingScale = GetObject().GetScale();
    while (true) {
        // A pulse that was cut short would otherwise leave the object swollen for good.
        GetObject().SetScale(_restingScale);
        Tween::Scale(GetObject(), _scaleUp, kStrokeSeconds).SetLoops(kStrokes, LoopType::Yoyo);
        co_await Delay(kPeriodSeconds);
    }
}

void LoopScaleComponent::OnDisable() {
    Tween::Kill(GetObject());
    GetObject().SetScale(_restingScale);
}

} // namespace Game::Components
