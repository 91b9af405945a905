#pragma once

#include <functional>

namespace Engine::MainThread {

/// Runs the action at the start of a later frame, in the order posted. Any thread may post.
/// An action that belongs to a scene is wrapped first: Post(Guarded(Scenes::Lifetime(), action)).
void Post(std::function<void()> action);

} // namespace Engine::MainThread
