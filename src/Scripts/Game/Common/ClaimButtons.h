#pragma once

#include "Engine/Value.h"

namespace Common {

/// A ClaimButtons control: one button takes a reward, the other doubles it for a video. Both start hidden.
class ClaimButtons : public Engine::Widget {
public:
    using Widget::Widget;

    void Offer() const { Set("state", "offering"); }
    /// Hides the buttons and shows that the claim is under way.
    void Wait() const { Set("state", "waiting"); }
};

} // namespace Common
