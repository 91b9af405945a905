#pragma once

namespace Varnholt::AppStart {

/// Loading it again restarts the game.
inline constexpr int kStartScene = 0;
inline constexpr int kMainScene = 1;

/// The scenes' template keys, by index.
inline constexpr const char* kSceneKeys[] = {"StartScene", "MainScene"};

} // namespace Varnholt::AppStart
