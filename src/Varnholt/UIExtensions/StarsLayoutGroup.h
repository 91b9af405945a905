#pragma once

#include "Varnholt/UIExtensions/LayoutComponent.h"

namespace Varnholt::UIExtensions {

/// Sets its children on an arc. The template puts them all where the middle of the arc is to be.
class StarsLayoutGroup : public LayoutComponent {
private:
    void Bind(Engine::Fields& fields) override;
    void LayOut() override;
    Engine::Vector2 PositionOf(int index, int count) const;

    float _xSpacing = 100;
    float _yShift = 0;
};

} // namespace Varnholt::UIExtensions
