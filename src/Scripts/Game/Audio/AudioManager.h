/*
 * Ties the generic audio catalog and manager to the game's own AudioId, adding no behaviour.
 */
#pragma once

#include "Scripts/Game/Audio/AudioId.h"
#include "Varnholt/Audio/BaseAudioManager.h"

namespace Game::Audio {

class AudioCatalog : public Varnholt::Audio::BaseAudioCatalog<AudioId> {};

class AudioManager : public Varnholt::Audio::BaseAudioManager<AudioId> {};

} // namespace Game::Audio
