#pragma once

#include "Engine/Tween.h"
#include "Engine/Widgets/Image.h"
#include "PixelArtCore/Scripts/Views/DrawEffect.h"

namespace PixelArtCore::Views {

/// Two threads grow into the cell, one after the other, while the cloth beneath takes the colour.
class DrawEffectStrokes : public DrawEffect {
public:
    void StartAnimation(std::function<void()> onEnd) override;
    void SetColor(Engine::Color color) override;

protected:
    /// Where the left thread starts and ends; the right one is its mirror image. The cell reaches from -0.9 to 0.9.
    DrawEffectStrokes(Engine::Vector2 leftStart, Engine::Vector2 leftEnd) : _leftStart(leftStart), _leftEnd(leftEnd) {}

    virtual float RightStrokeDelay(float animSpeed) const = 0;

private:
    void Bind(Engine::Fields& fields) override;
    void AppendStroke(Engine::Tween& sequence, const Engine::Object& stroke, Engine::Vector2 start,
                      Engine::Vector2 end) const;

    Engine::Vector2 _leftStart;
    Engine::Vector2 _leftEnd;
    /// The cloth, then the two threads.
    std::vector<Engine::Image> _coloredObjects;
    Engine::Object _leftStitch;
    Engine::Object _rightStitch;
    float _animSpeed = 0;
};

class DrawEffectStitch : public DrawEffectStrokes {
public:
    DrawEffectStitch() : DrawEffectStrokes({-0.9f, -0.9f}, {0, 0}) {}

private:
    float RightStrokeDelay(float animSpeed) const override { return animSpeed * 0.2f; }
};

class DrawEffectKnitting : public DrawEffectStrokes {
public:
    DrawEffectKnitting() : DrawEffectStrokes({-0.9f, 0.9f}, {-0.45f, 0}) {}

private:
    float RightStrokeDelay(float) const override { return 0.1f; }
};

} // namespace PixelArtCore::Views
