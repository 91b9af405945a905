#pragma once

#include "Varnholt/CustomFrameLoop/Loops.h"

#include <typeindex>
#include <vector>

namespace Varnholt::CustomFrameLoop {

/// The callbacks of one phase. It is hooked into the frame loop only while it has any, and a pass allocates nothing.
class LoopSystem : public ILoopSystem {
public:
    explicit LoopSystem(std::type_index phase);

    std::shared_ptr<DIContainer::IDisposable> Start(std::function<void()> callback) override;

    std::size_t Capacity() const { return _updatables.capacity(); }

private:
    struct UpdatableRegistration;

    void RunPass();
    void Remove(std::size_t index);
    void Hook();
    void Unhook();

    std::type_index _phase;
    std::vector<std::shared_ptr<UpdatableRegistration>> _updatables;
    std::vector<const UpdatableRegistration*> _updatablesToRemove;
};

} // namespace Varnholt::CustomFrameLoop
