/*
 * Turns touches and wheel steps into camera movement, or into paint events. Update reads the input
 * and lets a released swipe glide on; LateUpdate then clamps size and position and reports the
 * zoom. A finger first asks the EventOnTap listeners whether its point paints, and pans only if it
 * does not. The touch flags and the inertia velocity carry a gesture from one frame to the next.
 * Hints and zoom resets fly the camera with tweens instead.
 */
#include "PixelArtCore/Scripts/Common/PanAndZoom.h"

#include "Engine/Time.h"
#include "Engine/Tween.h"
#include "PixelArtCore/Scripts/Controllers/PixelArtController.h"

#include <algorithm>

using namespace Engine;
using PixelArtCore::Controllers::PixelArtController;

namespace PixelArtCore::Common {

static const bool kRegistered = RegisterComponent<PanAndZoom>("PanAndZoom");

namespace {

/// The share of a fling's speed that is lost in a second.
constexpr float kDecelerationRate = 0.97f;
// In world units per second. The decay only approaches zero, so a glide is cut off here.
constexpr float kMinVelocity = 0.05f;
constexpr float kMinSensitivity = 0.0004f;
constexpr float kMaxSensitivity = 0.003f;
// Keeps the size positive even when the fingers were on one spot a frame ago.
constexpr float kSmallestPinchSize = 0.1f;
// Compared with a squared length, so it stands for a movement of 0.00001.
constexpr float kSmallestSquaredMove = 1e-10f;
constexpr float kCameraDepth = -10;
constexpr float kFlightSeconds = 0.2f;

// The lambdas run after this call has returned, so they hold the camera by value and not by
// reference.
Tween TweenSize(const Camera& camera, float end) {
    return Tween::To(
        camera, [camera] { return camera.GetOrthographicSize(); },
        [camera](float size) { camera.SetOrthographicSize(size); }, end, kFlightSeconds);
}

Tween TweenPosition(const Camera& camera, Vector3 end) {
    return Tween::To(
        camera, [camera] { return camera.GetWorldPosition(); },
        [camera](Vector3 position) { camera.SetWorldPosition(position); }, end, kFlightSeconds);
}

} // namespace

Event<Vector2, bool&> PanAndZoom::EventOnTap;
Event<const std::vector<Vector2>&> PanAndZoom::EventOnDrag;
Event<float> PanAndZoom::EventOnZoom;

void PanAndZoom::ResetZoom() {
    TweenSize(_camera, kOverviewZoom).SpareFromKillAll();
}

void PanAndZoom::OnHintClick(Vector3 position) {
    Tween::Sequence(_camera)
        .Append(TweenSize(_camera, _minZoom))
        .Join(TweenPosition(_camera, position))
        .SpareFromKillAll();
}

std::optional<Vector2> PanAndZoom::GetHitPosition(Vector2 screenPoint) const {
    return _camera.Raycast(screenPoint);
}

float PanAndZoom::CalculateSensitivity() const {
    // With zoom limits of 1 and 5, a size of 3 normalizes to 0.5 and gives 0.0017, halfway between
    // the two sensitivities.
    return Lerp(kMinSensitivity, kMaxSensitivity, NormalizeZoom(_camera.GetOrthographicSize()));
}

float PanAndZoom::NormalizeZoom(float size) const {
    // Not clamped: a size outside the limits gives a result below 0 or above 1. The two limits
    // must differ, or this divides by zero.
    return (size - _minZoom) / (_maxZoom - _minZoom);
}

void PanAndZoom::Bind(Fields& fields) {
    fields.Get("camera", _camera);
    fields.Get("useBounds", _useBounds);
    fields.Get("boundMinX", _boundMinX);
    fields.Get("boundMaxX", _boundMaxX);
    fields.Get("boundMinY", _boundMinY);
    fields.Get("boundMaxY", _boundMaxY);
    fields.Get("minZoom", _minZoom);
    fields.Get("maxZoom", _maxZoom);
    fields.Get("mouseScrollSpeed", _mouseScrollSpeed);
}

void PanAndZoom::OnEnable() {
    PixelArtController::EventOnResetZoom.Add(this, &PanAndZoom::ResetZoom);
    PixelArtController::EventOnHintClick.Add(this, &PanAndZoom::OnHintClick);
}

// The events are static and outlive this component, so each Add in OnEnable needs its Remove here.
void PanAndZoom::OnDisable() {
    PixelArtController::EventOnResetZoom.Remove(this, &PanAndZoom::ResetZoom);
    PixelArtController::EventOnHintClick.Remove(this, &PanAndZoom::OnHintClick);
}

void PanAndZoom::Update() {
    HandleTouches();
    HandleWheel();
    if (!_isTouching && _hasSignificantMove) {
        Glide();
    }
}

// The one place that enforces the limits, so pinches and glides may overshoot them during Update.
// With bounds off, EventOnZoom is not raised either.
void PanAndZoom::LateUpdate() {
    if (!_useBounds) {
        return;
    }
    const float size = std::clamp(_camera.GetOrthographicSize(), _minZoom, _maxZoom);
    _camera.SetOrthographicSize(size);
    // With limits of 1 and 5, a size of 2 normalizes to 0.25, and the listeners get 0.75.
    EventOnZoom(1 - NormalizeZoom(size));

    const Vector3 position = _camera.GetWorldPosition();
    _camera.SetWorldPosition(
        {std::clamp(position.X, _boundMinX, _boundMaxX), std::clamp(position.Y, _boundMinY, _boundMaxY), kCameraDepth});
}

void PanAndZoom::HandleTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    // Three or more fingers count as none and end the gesture.
    if (touches.empty() || touches.size() > 2) {
        _isTouching = false;
        _canDraw = false;
        return;
    }
    // A press on a button ends a fling too, or the camera would slide on from where the hint or leaving puts it.
    if (touches[0].Phase == TouchPhase::Began) {
        _inertiaVelocity = {};
    }
    // The flags stay as they are, so a gesture that wanders over a button is not cut off. If the
    // finger lifts there, the next frame without touches clears them.
    if (Input::IsOverUi(Input::PointerPosition())) {
        return;
    }
    if (touches.size() == 1) {
        HandleTouch(touches[0], true);
    } else if (touches[0].Phase != TouchPhase::Ended && touches[1].Phase != TouchPhase::Ended) {
        _isTouching = true;
        HandlePinch(touches[0], touches[1]);
        // The first finger also drags the camera during a pinch. Passing false keeps its movement
        // from painting.
        HandleTouch(touches[0], false);
    }
}

void PanAndZoom::HandlePinch(const Touch& first, const Touch& second) {
    // Subtracting the deltas gives the finger positions of the frame before. Fingers that go from
    // 100 to 200 pixels apart halve the orthographic size, which zooms in to double.
    const float oldDistance = ((first.Position - first.Delta) - (second.Position - second.Delta)).Length();
    const float newDistance = (first.Position - second.Position).Length();
    if (oldDistance != newDistance && newDistance > 0) {
        ZoomAbout((first.Position + second.Position) * 0.5f,
                  std::max(kSmallestPinchSize, _camera.GetOrthographicSize() * oldDistance / newDistance));
    }
}

void PanAndZoom::HandleTouch(const Touch& touch, bool isOnlyFinger) {
    switch (touch.Phase) {
    case TouchPhase::Began:
        _isTouching = true;
        _hasSignificantMove = false;
        // Without this the first swipe would measure from where the last gesture ended and start
        // with a huge velocity.
        _previousInertiaPointerPosition = Input::PointerPosition();
        _canDraw = TryPaint(touch.Position);
        break;
    case TouchPhase::Moved:
        // A pan turns into a stroke once the finger reaches a point that paints. _canDraw then
        // stays set when the finger leaves such points, so the camera holds still for the rest of
        // the stroke.
        if (isOnlyFinger && TryPaint(touch.Position)) {
            _canDraw = true;
            // The stroke must not end in a fling left over from the panning that led to it.
            _inertiaVelocity = {};
        }
        if (_isTouching && !(isOnlyFinger && _canDraw) && touch.Delta.SquaredLength() >= kSmallestSquaredMove) {
            Swipe(touch.Delta);
        }
        _hasSignificantMove = touch.Delta.SquaredLength() > 0;
        break;
    case TouchPhase::Ended:
        _isTouching = false;
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        break;
    }
}

void PanAndZoom::HandleWheel() {
    // With a scroll speed of 1.1, two steps give 1.21 and shrink a size of 2.42 to 2. No steps
    // give exactly 1, which leaves only the pinch scale.
    const float growth = std::pow(_mouseScrollSpeed, Input::WheelSteps()) * Input::PinchScale();
    if (growth != 1 && !Input::IsOverUi(Input::PointerPosition())) {
        // A notch is a big step. Cut to the limit, the last one still keeps the point under the pointer.
        ZoomAbout(Input::PointerPosition(), std::clamp(_camera.GetOrthographicSize() / growth, _minZoom, _maxZoom));
    }
}

// Asks and paints in one go: EventOnDrag follows only if an EventOnTap listener has set the flag.
// Too far a zoom or a ray that hits nothing means no.
bool PanAndZoom::TryPaint(Vector2 screenPoint) const {
    if (_camera.GetOrthographicSize() > kMinZoomToDraw) {
        return false;
    }
    const std::optional<Vector2> hit = GetHitPosition(screenPoint);
    if (!hit) {
        return false;
    }
    bool paints = false;
    EventOnTap(*hit, paints);
    if (paints) {
        EventOnDrag({*hit});
    }
    return paints;
}

void PanAndZoom::Swipe(Vector2 movement) {
    const Vector2 pointer = Input::PointerPosition();
    // A frame of zero length would divide by zero, so the earlier velocity is kept.
    if (Time::DeltaTime() > 0) {
        _inertiaVelocity = (pointer - _previousInertiaPointerPosition) * (CalculateSensitivity() / Time::DeltaTime());
    }
    _previousInertiaPointerPosition = pointer;
    // Origin minus movement, not the reverse: the camera goes against the finger, so the pattern
    // follows it.
    MoveBy(_camera.ScreenToWorldPoint({}) - _camera.ScreenToWorldPoint(movement));
}

void PanAndZoom::ZoomAbout(Vector2 screenPoint, float size) {
    const Vector2 anchor = _camera.ScreenToWorldPoint(screenPoint);
    _camera.SetOrthographicSize(size);
    // Beyond the limits LateUpdate cuts the size back. A shift worked out for the uncut size would
    // make the camera creep with each further pinch.
    if (size >= _minZoom && size < _maxZoom) {
        MoveBy(anchor - _camera.ScreenToWorldPoint(screenPoint));
    }
}

void PanAndZoom::Glide() {
    if (_inertiaVelocity.Length() <= kMinVelocity) {
        _inertiaVelocity = {};
        return;
    }
    // Raising to the frame time makes the decay independent of the frame rate: after one second 3%
    // of the speed is left, however many frames it took.
    _inertiaVelocity = _inertiaVelocity * std::pow(1 - kDecelerationRate, Time::DeltaTime());
    MoveBy(_inertiaVelocity * -Time::DeltaTime());
}

void PanAndZoom::MoveBy(Vector2 offset) {
    _camera.SetWorldPosition(_camera.GetWorldPosition() + Vector3{offset.X, offset.Y, 0});
}

} // namespace PixelArtCore::Common
