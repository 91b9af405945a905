/*
 * Finds a derived class's element interfaces by dynamic_cast when it is enabled and starts one
 * callback for each.
 */
#include "Varnholt/CustomFrameLoop/LoopBehaviour.h"

#include "Varnholt/CustomFrameLoop/Loops.h"

namespace Varnholt::CustomFrameLoop {

void LoopBehaviour::OnEnable() {
    if (auto* element = dynamic_cast<IUpdateLoopElement*>(this)) {
        _disposables += Loops::Update().Start([element] { element->OnUpdate(); });
    }
    if (auto* element = dynamic_cast<IFixedUpdateLoopElement*>(this)) {
        _disposables += Loops::FixedUpdate().Start([element] { element->OnFixedUpdate(); });
    }
    if (auto* element = dynamic_cast<ILateUpdateLoopElement*>(this)) {
        _disposables += Loops::PreLateUpdate().Start([element] { element->OnLateUpdate(); });
    }
}

void LoopBehaviour::OnDisable() {
    // The callbacks hold raw pointers to this component, so they must end before it does.
    _disposables.Dispose();
}

} // namespace Varnholt::CustomFrameLoop
