#pragma once

#include "Engine/Value.h"

namespace Engine {

/// An item that draws something itself.
class Graphic : public Widget {
public:
    using Widget::Widget;

    bool IsImage() const { return Has("sprite"); }
    bool IsText() const { return Has("textFormat"); }

    /// Draws the item through an effect: a ShaderEffect, say, that samples its `source`. An empty one removes it.
    void SetEffect(const Template& effect) const;
};

} // namespace Engine
