#pragma once

#include <functional>

namespace Varnholt::Audio {

template <class TId>
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // The switches only gate what is played from now on; they start and stop nothing.
    virtual bool MusicOn() const = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual bool SoundsOn() const = 0;
    virtual void SetSoundsOn(bool on) = 0;

    // While its switch is on, an id that the catalog lacks throws std::out_of_range.
    virtual void PlayMusic(TId id, bool hasLoop) = 0;
    virtual void PlayMusicWithDelay(TId id, bool hasLoop, float delay) = 0;
    /// Has no effect.
    virtual void PlayMusicWithFade(TId id, bool hasLoop, float fadeDuration, std::function<void()> callback) = 0;
    virtual void PlaySound(TId id) = 0;

    virtual void StopMusic() = 0;
    virtual void StopSound() = 0;
    virtual void StopAll() = 0;
};

} // namespace Varnholt::Audio
