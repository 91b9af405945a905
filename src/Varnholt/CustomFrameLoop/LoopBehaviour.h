#pragma once

#include "Engine/Component.h"
#include "Varnholt/CustomFrameLoop/Disposables.h"

namespace Varnholt::CustomFrameLoop {

class IUpdateLoopElement {
public:
    virtual ~IUpdateLoopElement() = default;
    virtual void OnUpdate() = 0;
};

class IFixedUpdateLoopElement {
public:
    virtual ~IFixedUpdateLoopElement() = default;
    virtual void OnFixedUpdate() = 0;
};

class ILateUpdateLoopElement {
public:
    virtual ~ILateUpdateLoopElement() = default;
    virtual void OnLateUpdate() = 0;
};

/// While it is enabled, the component is on the list of each element interface that it derives from.
class LoopBehaviour : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Disposables _disposables;
};

} // namespace Varnholt::CustomFrameLoop
