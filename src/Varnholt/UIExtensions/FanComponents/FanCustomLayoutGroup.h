#pragma once

#include "Varnholt/UIExtensions/LayoutComponent.h"

namespace Varnholt::UIExtensions {

/// Spreads its children like a hand of cards. The template centres each of them in the group.
class FanCustomLayoutGroup : public LayoutComponent {
public:
    /// Sets the width of the fan, but adds to its height.
    void UpdateLayoutSize(float sizeX, float sizeY);

private:
    void Bind(Engine::Fields& fields) override;
    void LayOut() override;

    float _xSize = 10;
    float _ySize = 10;
    float _maxRotation = 10;
};

} // namespace Varnholt::UIExtensions
