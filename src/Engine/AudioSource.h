#pragma once

#include "Engine/Speakers.h"
#include "Engine/Task.h"

namespace Engine {

/// Plays one clip, and any number of one-shots on top of it. It falls silent when it is destroyed.
class AudioSource : public Trackable {
public:
    // Both are read when playback begins.
    AudioClip Clip;
    bool Loop = false;

    /// From the beginning, in place of what the last Play started.
    void Play();
    void PlayDelayed(double seconds);
    void PlayOneShot(const AudioClip& clip);

    /// Ends the clip, the one-shots and a delayed start.
    void Stop();

    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    void SetMute(bool mute);

private:
    Task<> PlayAfter(double seconds);
    std::unique_ptr<Voice> StartVoice(const AudioClip& clip, bool loop) const;
    float AudibleVolume() const { return _mute ? 0 : _volume; }
    void ApplyVolume() const;

    float _volume = 1;
    bool _mute = false;
    std::unique_ptr<Voice> _voice;
    std::vector<std::unique_ptr<Voice>> _oneShots;
    TaskScope _delayedStart;
};

} // namespace Engine
