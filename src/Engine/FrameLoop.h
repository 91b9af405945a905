#pragma once

#include <functional>
#include <typeindex>
#include <vector>

namespace Engine {

/// A node of the tree that says what a frame does. The root's children are the phases.
struct FrameLoopSystem {
    std::type_index Type = typeid(void);
    std::vector<FrameLoopSystem> SubSystems;

    /// May be empty. What it throws is logged, and the frame goes on with the next system.
    std::function<void()> Update;
};

/// The phases, in the order in which they run.
namespace Phases {

/// Input is read, and what was posted to the main thread runs.
struct EarlyUpdate {};
/// The fixed-step phase. The engine has no work of its own in it.
struct FixedUpdate {};
struct PreUpdate {};
/// Components start and update, waiting tasks resume, tweens step.
struct Update {};
/// Components' late updates.
struct PreLateUpdate {};
/// Objects are destroyed and scenes are loaded.
struct PostLateUpdate {};

} // namespace Phases

namespace FrameLoop {

FrameLoopSystem GetCurrent();

/// Takes effect with the next frame, and lasts for the process.
void SetCurrent(FrameLoopSystem root);

} // namespace FrameLoop

} // namespace Engine
