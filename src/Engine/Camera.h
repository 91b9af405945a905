#pragma once

#include "Engine/Value.h"

#include <optional>

namespace Engine {

/// A WorldCamera: an orthographic view that fills the screen. What it shows is measured in world units, y up.
class Camera : public Widget {
public:
    using Widget::Widget;

    /// Half the visible height in world units, so smaller is closer.
    float GetOrthographicSize() const;
    void SetOrthographicSize(float size) const;

    /// X and Y are the world point at the centre of the screen.
    Vector3 GetWorldPosition() const;
    void SetWorldPosition(Vector3 position) const;

    /// The parent of world objects, at the world's origin. An object's position there is in world units.
    Object GetWorld() const;

    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector2 worldPoint) const;

    /// The world point under the screen point, if an active child of the world lies there.
    std::optional<Vector2> Raycast(Vector2 screenPoint) const;

private:
    float PixelsPerUnit() const;
};

} // namespace Engine
