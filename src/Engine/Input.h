#pragma once

#include "Engine/Geometry.h"

#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    /// Since the previous frame.
    Vector2 Delta;
};

/// The pointer as of this frame, in screen pixels from the lower-left corner. The left mouse button is one finger.
namespace Input {

/// In the order the fingers came down. However quick a tap is, it has one frame as Began and a later one as Ended.
const std::vector<Touch>& Touches();

/// The first finger, or the mouse.
Vector2 PointerPosition();

/// Wheel notches turned in this frame; positive is away from the player.
float WheelSteps();

/// How much a touchpad pinch grew in this frame; 1 when there is none.
float PinchScale();

/// Whether a control, a blocker or the input lock lies at this point.
bool IsOverUi(Vector2 position);

} // namespace Input

} // namespace Engine
