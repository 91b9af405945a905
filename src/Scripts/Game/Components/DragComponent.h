#pragma once

#include "Engine/Component.h"

namespace Game::Components {

/// Sits on a Tappable, and reports when a drag that began on it reaches an edge of the screen or leaves it again.
class DragComponent : public Engine::Component {
public:
    Engine::Event<> OnDown;
    Engine::Event<> OnUp;
    /// With the edge's direction, or with zero on the way back to the middle.
    Engine::Event<Engine::Vector2> OnDragEvent;

private:
    enum class Edge { None, Left, Right, Bottom, Top };

    void Bind(Engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnDrag(Engine::Vector2 point);
    void Trigger(Edge edge, Engine::Vector2 direction);

    Engine::Vector2 _left{-1, 0};
    Engine::Vector2 _right{1, 0};
    Engine::Vector2 _up{0, 1};
    Engine::Vector2 _down{0, -1};

    // The corners of the area between the edge zones.
    Engine::Vector2 _innerMin;
    Engine::Vector2 _innerMax;

    bool _pressed = false;
    Edge _triggered = Edge::None;
};

} // namespace Game::Components
