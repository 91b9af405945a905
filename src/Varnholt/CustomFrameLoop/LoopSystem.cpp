/*
 * Keeps the callbacks of a phase in one list and runs them in a pass. Start hooks the list into
 * the frame loop when it gains its first entry. Disposing a handle only marks its entry and queues
 * it; the next pass removes it, and unhooks the list if none is left, before it runs the rest.
 */
#include "Varnholt/CustomFrameLoop/LoopSystem.h"

#include "Varnholt/CustomFrameLoop/FrameLoopExtensions.h"

#include <utility>

using namespace Engine;
using namespace Varnholt::CustomFrameLoop::FrameLoopExtensions;

namespace Varnholt::CustomFrameLoop {

static constexpr std::size_t kInitialCapacity = 1000;

/// The callback lives here and not in the slot, so that it stays in place if it makes the list grow while it runs.
struct LoopSystem::UpdatableRegistration : DIContainer::IDisposable {
    UpdatableRegistration(LoopSystem& owner, std::function<void()> updatable)
        : Owner(owner), Updatable(std::move(updatable)), Index(owner._updatables.size()) {}

    void Dispose() override {
        if (!std::exchange(IsDisposed, true)) {
            // A pass may be running over the list, perhaps in this very callback, so removal
            // waits.
            Owner._updatablesToRemove.push_back(this);
        }
    }

    LoopSystem& Owner;
    std::function<void()> Updatable;
    std::size_t Index;
    bool IsDisposed = false;
};

LoopSystem::LoopSystem(std::type_index phase) : _phase(phase) {
    _updatables.reserve(kInitialCapacity);
}

std::shared_ptr<DIContainer::IDisposable> LoopSystem::Start(std::function<void()> callback) {
    if (_updatables.empty()) {
        // Comes first, so that a missing phase throws before anything is listed.
        Hook();
    }
    if (_updatables.size() == Capacity()) {
        _updatables.reserve(Capacity() + Capacity() / 2);
    }
    return _updatables.emplace_back(std::make_shared<UpdatableRegistration>(*this, std::move(callback)));
}

void LoopSystem::RunPass() {
    for (const UpdatableRegistration* registration : _updatablesToRemove) {
        Remove(registration->Index);
    }
    _updatablesToRemove.clear();

    // By index, because a callback may register another, which then runs in this same pass.
    for (std::size_t i = 0; i < _updatables.size(); ++i) {
        if (!_updatables[i]->IsDisposed) {
            _updatables[i]->Updatable();
        }
    }
}

void LoopSystem::Remove(std::size_t index) {
    // The last entry fills the gap and takes its index, so order is not kept. Of four, removing 1
    // and then 3 works: 3 has moved to 1 by then, and its Index says so.
    std::swap(_updatables[index], _updatables.back());
    _updatables[index]->Index = index;
    _updatables.pop_back();
    if (_updatables.empty()) {
        Unhook();
    }
}

void LoopSystem::Hook() {
    ModifyCurrentFrameLoop([this](FrameLoopSystem& root) {
        AddSystem(GetSystem(root, _phase), typeid(LoopSystem), [this] { RunPass(); });
    });
}

// Each LoopSystem child of the phase goes, so a phase may have only one list.
void LoopSystem::Unhook() {
    ModifyCurrentFrameLoop(
        [this](FrameLoopSystem& root) { RemoveSystem(GetSystem(root, _phase), typeid(LoopSystem), false); });
}

} // namespace Varnholt::CustomFrameLoop
