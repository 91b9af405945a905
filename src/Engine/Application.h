#pragma once

#include "Engine/Event.h"

#include <string>

namespace Engine::Application {

std::string ProductName();
std::string Version();

/// The data folder, without a trailing slash.
const std::string& PersistentDataPath();

/// A path below the installed, read-only data: "content/sounds/click.wav".
std::string SharedDataPath(const std::string& relative);

bool IsDevBuild();

/// True while the last scene is being unloaded.
bool IsQuitting();

void SetTargetFrameRate(int framesPerSecond);

/// With true when the window gains the focus.
Event<bool>& OnFocusChanged();

/// With true when the window is minimised or the system suspends the game.
Event<bool>& OnPauseChanged();

} // namespace Engine::Application
