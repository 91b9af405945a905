/*
 * Reads and writes the view's properties on the underlying widget and converts between screen and
 * world points. Both conversions rest on the camera's position and on one scale, taken from the
 * screen's height, so they undo each other as long as neither changes in between.
 */
#include "Engine/Camera.h"

#include "Engine/Screen.h"

namespace Engine {

float Camera::GetOrthographicSize() const {
    return Get("orthographicSize").As<float>();
}

void Camera::SetOrthographicSize(float size) const {
    Set("orthographicSize", size);
}

Vector3 Camera::GetWorldPosition() const {
    return {Get("worldX").As<float>(), Get("worldY").As<float>(), Get("worldZ").As<float>()};
}

void Camera::SetWorldPosition(Vector3 position) const {
    Set("worldX", position.X);
    Set("worldY", position.Y);
    Set("worldZ", position.Z);
}

Object Camera::GetWorld() const {
    return Get("world").As<Object>();
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const {
    const Vector3 position = GetWorldPosition();
    // The screen's centre shows the camera's position. On a 1920 by 1080 screen with size 5, a
    // unit is 108 pixels, so the point (1068, 540) lies one unit right of the camera.
    return Vector2{position.X, position.Y} + (screenPoint - Screen::Size() * 0.5f) * (1 / PixelsPerUnit());
}

Vector2 Camera::WorldToScreenPoint(Vector2 worldPoint) const {
    const Vector3 position = GetWorldPosition();
    return Screen::Size() * 0.5f + (worldPoint - Vector2{position.X, position.Y}) * PixelsPerUnit();
}

std::optional<Vector2> Camera::Raycast(Vector2 screenPoint) const {
    const Vector2 point = ScreenToWorldPoint(screenPoint);
    // The widget tests a world point, so the conversion has to come first.
    if (Call("hits", {point.X, point.Y}).As<bool>()) {
        return point;
    }
    return std::nullopt;
}

float Camera::PixelsPerUnit() const {
    // The size is half the visible height, hence the 2. A wider window shows more of the world at
    // the same scale.
    return Screen::Size().Y / (2 * GetOrthographicSize());
}

} // namespace Engine
