#pragma once

#include "Engine/Component.h"

namespace Varnholt::UIExtensions {

/// The base of what sizes or places objects. Changes are gathered, and laid out once before the frame is drawn.
class LayoutComponent : public Engine::Component {
public:
    bool IsMarkedForRebuild() const { return _marked; }

protected:
    /// Does nothing while the component is off; it is laid out anyway when it comes on.
    void MarkForRebuild() { _marked = IsActiveAndEnabled(); }
    std::vector<Engine::Object> GetActiveChildren() const;

    virtual void LayOut() = 0;

private:
    void Awake() final;
    void OnEnable() final { _marked = true; }
    void LateUpdate() final;

    bool _marked = false;
};

} // namespace Varnholt::UIExtensions
