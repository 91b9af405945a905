/*
 * Starts voices on the speakers and keeps them for as long as they should sound. The main clip has
 * one voice, which a new start replaces, whether immediate or delayed; one-shots collect beside
 * it. Volume and mute are kept here and passed on to living voices at each change.
 */
#include "Engine/AudioSource.h"

#include "Engine/Wait.h"

#include <algorithm>

namespace Engine {

void AudioSource::Play() {
    _delayedStart.Stop();
    // Lets go of the old voice before the new one starts; the assignment alone would do it after.
    _voice.reset();
    _voice = StartVoice(Clip, Loop);
}

void AudioSource::PlayDelayed(double seconds) {
    _delayedStart.Stop();
    _voice.reset();
    _delayedStart.Run(PlayAfter(seconds));
}

Task<> AudioSource::PlayAfter(double seconds) {
    co_await Delay(seconds);
    // Clip and Loop are read after the wait, so changes made during the delay count.
    _voice = StartVoice(Clip, Loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    // Ended one-shots are dropped only here and in Stop.
    std::erase_if(_oneShots, [](const auto& voice) { return voice->HasEnded(); });
    if (auto voice = StartVoice(clip, false)) {
        _oneShots.push_back(std::move(voice));
    }
}

void AudioSource::Stop() {
    _delayedStart.Stop();
    _voice.reset();
    _oneShots.clear();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

// Gives null without speakers or a clip path, so callers must allow for a missing voice. A muted
// source still starts its voice, at volume 0.
std::unique_ptr<Voice> AudioSource::StartVoice(const AudioClip& clip, bool loop) const {
    const Ref<Speakers> speakers = Speakers::Find();
    return speakers && !clip.Path.empty() ? speakers->Play(clip, loop, AudibleVolume()) : nullptr;
}

void AudioSource::ApplyVolume() const {
    if (_voice) {
        _voice->SetVolume(AudibleVolume());
    }
    for (const auto& voice : _oneShots) {
        voice->SetVolume(AudibleVolume());
    }
}

} // namespace Engine
