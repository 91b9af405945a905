/*
 * Turns a press and the finger's moves into edge events. Start works out the area between the edge
 * zones and connects to the button on the same object. A press sets a flag, and while it is set
 * Update passes the first touch's moves to OnDrag, which compares the point with that area.
 * Trigger remembers the edge it reports, so a finger that stays within one zone is not reported
 * again on each move.
 */
#include "Scripts/Game/Components/DragComponent.h"

#include "Engine/Input.h"
#include "Engine/Screen.h"
#include "Engine/Widgets/Button.h"

using namespace Engine;

namespace Game::Components {

static const bool kRegistered = RegisterComponent<DragComponent>("DragComponent");

// Fractions of the screen's height, the side zones too.
static constexpr float kBottomZone = 0.12f;
static constexpr float kTopZone = 0.10f;
static constexpr float kSideZone = 0.05f;

void DragComponent::Bind(Fields& fields) {
    fields.GetOptional("left", _left);
    fields.GetOptional("right", _right);
    fields.GetOptional("up", _up);
    fields.GetOptional("down", _down);
}

void DragComponent::Start() {
    const Vector2 screen = Screen::Size();
    // On a 1000 by 2000 screen the sides take 100, the bottom 240 and the top 200, so the area
    // runs from (100, 240) to (900, 1800).
    _innerMin = Vector2{kSideZone, kBottomZone} * screen.Y;
    _innerMax = screen - Vector2{kSideZone, kTopZone} * screen.Y;

    const Button area(GetObject());
    area.OnPointerDown().Add(this, &DragComponent::OnPointerDown);
    area.OnPointerUp().Add(this, &DragComponent::OnPointerUp);
}

void DragComponent::Update() {
    const std::vector<Touch>& touches = Input::Touches();
    // Only the first touch in the list is followed, and a finger at rest reports nothing.
    if (_pressed && !touches.empty() && touches.front().Phase == TouchPhase::Moved) {
        OnDrag(touches.front().Position);
    }
}

void DragComponent::OnPointerDown() {
    _pressed = true;
    OnDown();
}

void DragComponent::OnPointerUp() {
    _pressed = false;
    OnUp();
}

void DragComponent::OnDrag(Vector2 point) {
    const bool inside =
        point.X > _innerMin.X && point.X < _innerMax.X && point.Y > _innerMin.Y && point.Y < _innerMax.Y;
    if (point.X < _innerMin.X && _triggered != Edge::Left) {
        Trigger(Edge::Left, _left);
    } else if (point.X > _innerMax.X && _triggered != Edge::Right) {
        Trigger(Edge::Right, _right);
    } else if (point.Y < _innerMin.Y && _triggered != Edge::Bottom) {
        Trigger(Edge::Bottom, _down);
    } else if (point.Y > _innerMax.Y && _triggered != Edge::Top) {
        Trigger(Edge::Top, _up);
    } else if (inside && _triggered != Edge::None) {
        Trigger(Edge::None, {});
    }
}

// The edge is stored before the event goes out, so the state is already up to date while the
// handlers run.
void DragComponent::Trigger(Edge edge, Vector2 direction) {
    _triggered = edge;
    OnDragEvent(direction);
}

} // namespace Game::Components
