#pragma once

#include "Engine/Camera.h"
#include "Engine/Component.h"
#include "Engine/Input.h"

namespace PixelArtCore::Common {

/// Moves the camera by touch and wheel, and decides whether a finger pans or paints. It knows nothing of patterns:
/// painting is left to whoever listens to its events.
class PanAndZoom : public Engine::Component {
public:
    /// Touches paint only at this orthographic size or closer.
    static constexpr float kMinZoomToDraw = 0.8f;
    /// The orthographic size that shows the whole pattern.
    static constexpr float kOverviewZoom = 5;

    /// Asks about a world point; a handler sets the flag when a finger there paints.
    static Engine::Event<Engine::Vector2, bool&> EventOnTap;
    /// The world points to paint.
    static Engine::Event<const std::vector<Engine::Vector2>&> EventOnDrag;
    /// Every frame, with 0 at the farthest zoom and 1 at the closest.
    static Engine::Event<float> EventOnZoom;

    void ResetZoom();
    /// Flies to the world point, at the closest zoom.
    void OnHintClick(Engine::Vector3 position);

    std::optional<Engine::Vector2> GetHitPosition(Engine::Vector2 screenPoint) const;
    /// World units of fling for each pixel that the finger moved.
    float CalculateSensitivity() const;
    /// 0 at the closest zoom and 1 at the farthest.
    float NormalizeZoom(float size) const;

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void HandleTouches();
    void HandlePinch(const Engine::Touch& first, const Engine::Touch& second);
    void HandleTouch(const Engine::Touch& touch, bool isOnlyFinger);
    void HandleWheel();
    bool TryPaint(Engine::Vector2 screenPoint) const;
    void Swipe(Engine::Vector2 movement);
    void ZoomAbout(Engine::Vector2 screenPoint, float size);
    void Glide();
    void MoveBy(Engine::Vector2 offset);

    Engine::Camera _camera;
    bool _useBounds = false;
    float _boundMinX = 0;
    float _boundMaxX = 0;
    float _boundMinY = 0;
    float _boundMaxY = 0;
    float _minZoom = 0;
    float _maxZoom = 0;
    float _mouseScrollSpeed = 1;

    Engine::Vector2 _inertiaVelocity;
    Engine::Vector2 _previousInertiaPointerPosition;
    bool _isTouching = false;
    /// The gesture paints, and so never pans.
    bool _canDraw = false;
    bool _hasSignificantMove = false;
};

} // namespace PixelArtCore::Common
