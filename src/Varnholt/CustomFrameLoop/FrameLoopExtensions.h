#pragma once

#include "Engine/FrameLoop.h"

namespace Varnholt::CustomFrameLoop::FrameLoopExtensions {

using ModifyFrameLoop = std::function<void(Engine::FrameLoopSystem& root)>;

/// An edit that throws leaves the frame loop as it was.
void ModifyCurrentFrameLoop(const ModifyFrameLoop& edit);

/// The direct child of this type. Throws when there is none.
Engine::FrameLoopSystem& GetSystem(Engine::FrameLoopSystem& node, std::type_index type);

/// Appends a child, which therefore runs after the others.
void AddSystem(Engine::FrameLoopSystem& node, std::type_index type, std::function<void()> update);

void RemoveSystem(Engine::FrameLoopSystem& node, std::type_index type, bool recursive);

} // namespace Varnholt::CustomFrameLoop::FrameLoopExtensions
