#pragma once

#include "Engine/Component.h"

namespace PixelArtCore::Views {

/// The short animation over a cell that has just been painted.
class DrawEffect : public Engine::Component {
public:
    virtual void StartAnimation(std::function<void()> /*onEnd*/) {}
    virtual void SetColor(Engine::Color) {}
    virtual void UpdateSprite(int /*styleId*/) {}
};

} // namespace PixelArtCore::Views
