#pragma once

#include "Engine/Task.h"
#include "Engine/Trackable.h"

namespace Engine::Scenes {

/// At the end of the frame, destroys the current scene with all its tasks and tweens and loads this one.
void Load(int index);

/// -1 while no scene is loaded.
int CurrentIndex();

/// Expires when the current scene unloads.
Engine::Lifetime Lifetime();

/// Starts a task that lasts as long as the current scene: work of a service, or work that must outlive a screen.
void Run(Task<> task);

} // namespace Engine::Scenes
