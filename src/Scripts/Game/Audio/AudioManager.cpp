/*
 * Registers the two audio components by name during static initialization, the manager after the
 * catalog.
 */
#include "Scripts/Game/Audio/AudioManager.h"

using namespace Engine;

namespace Game::Audio {

static const bool kRegistered =
    RegisterComponent<AudioCatalog>("AudioCatalog") && RegisterComponent<AudioManager>("AudioManager");

} // namespace Game::Audio
