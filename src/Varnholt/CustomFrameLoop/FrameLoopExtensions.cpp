/*
 * Edits the engine's tree of frame systems. ModifyCurrentFrameLoop hands a copy of the tree to an
 * edit, which uses the other functions on it, and then installs the result.
 */
#include "Varnholt/CustomFrameLoop/FrameLoopExtensions.h"

#include <algorithm>
#include <stdexcept>

using namespace Engine;

namespace Varnholt::CustomFrameLoop::FrameLoopExtensions {

void ModifyCurrentFrameLoop(const ModifyFrameLoop& edit) {
    FrameLoopSystem root = FrameLoop::GetCurrent();
    edit(root);
    FrameLoop::SetCurrent(std::move(root));
}

// The result points into SubSystems, so adding or removing a sibling may invalidate it.
FrameLoopSystem& GetSystem(FrameLoopSystem& node, std::type_index type) {
    const auto child = std::ranges::find(node.SubSystems, type, &FrameLoopSystem::Type);
    if (child == node.SubSystems.end()) {
        throw std::runtime_error("System not found");
    }
    return *child;
}

void AddSystem(FrameLoopSystem& node, std::type_index type, std::function<void()> update) {
    node.SubSystems.push_back({.Type = type, .Update = std::move(update)});
}

// Never removes node itself. The matches go first, so their own children are not searched.
void RemoveSystem(FrameLoopSystem& node, std::type_index type, bool recursive) {
    std::erase_if(node.SubSystems, [type](const FrameLoopSystem& child) { return child.Type == type; });
    if (recursive) {
        for (FrameLoopSystem& child : node.SubSystems) {
            RemoveSystem(child, type, true);
        }
    }
}

} // namespace Varnholt::CustomFrameLoop::FrameLoopExtensions
