/*
 * A play call asks its switch, looks the clip up by id in the catalog and hands it to a source.
 * Music becomes the source's own clip, so a new piece replaces the last, while sounds go out as
 * one-shots. Stopping, muting and fading ignore the switches.
 */
#pragma once

#include "Engine/AudioSource.h"
#include "Engine/Tween.h"
#include "Varnholt/Audio/BaseAudioCatalog.h"
#include "Varnholt/Audio/IAudioManager.h"

namespace Varnholt::Audio {

/// Plays the catalog's music on one source and its sounds on another.
template <class TId>
class BaseAudioManager : public Engine::Component, public IAudioManager<TId> {
public:
    // Bind reads only the catalog, so both sources have to be set from outside this template
    // before use.
    Engine::AudioSource MusicSource_1;
    Engine::AudioSource SoundSource;
    Engine::Ref<BaseAudioCatalog<TId>> AudioCatalog;

    /// Called when loading ends, before the switches are set.
    virtual void Init() {}

    bool MusicOn() const override { return _musicOn; }
    void SetMusicOn(bool on) override { _musicOn = on; }
    bool SoundsOn() const override { return _soundsOn; }
    void SetSoundsOn(bool on) override { _soundsOn = on; }

    void PlayMusic(TId id, bool hasLoop) final {
        if (MusicOn()) {
            SelectMusic(id, hasLoop);
            MusicSource_1.Play();
        }
    }

    void PlayMusicWithDelay(TId id, bool hasLoop, float delay) final {
        if (MusicOn()) {
            SelectMusic(id, hasLoop);
            MusicSource_1.PlayDelayed(delay);
        }
    }

    // The callback is not called, so nothing may wait for it.
    void PlayMusicWithFade(TId, bool, float, std::function<void()>) final {}

    void PlaySound(TId id) final {
        if (SoundsOn()) {
            SoundSource.PlayOneShot(AudioCatalog->Sounds().at(id));
        }
    }

    void StopMusic() final { MusicSource_1.Stop(); }
    void StopSound() final { SoundSource.Stop(); }

    void StopAll() final {
        StopMusic();
        StopSound();
    }

    void Mute(bool muteState) {
        MusicSource_1.SetMute(muteState);
        SoundSource.SetMute(muteState);
    }

    // Fades to 0, waits and fades to 1, whatever the volume was before: a muteTime of 3 and a
    // fadeTime of 0.5 make 4 in all.
    void MuteMusicForAaWhile(float muteTime, float fadeTime) {
        Engine::Tween::Sequence(GetObject())
            .Append(FadeMusic(0, fadeTime))
            .AppendInterval(muteTime)
            .Append(FadeMusic(1, fadeTime));
    }

private:
    void Bind(Engine::Fields& fields) override { fields.Get("audioCatalog", AudioCatalog); }

    void SelectMusic(TId id, bool hasLoop) {
        // An unknown id throws here, before the source has changed.
        MusicSource_1.Clip = AudioCatalog->Music().at(id);
        MusicSource_1.Loop = hasLoop;
    }

    Engine::Tween FadeMusic(float volume, float duration) {
        return Engine::Tween::To(
            GetObject(), [this] { return MusicSource_1.GetVolume(); },
            [this](float value) { MusicSource_1.SetVolume(value); }, volume, duration);
    }

    // Both switches start off, so play calls are ignored until they are set.
    bool _musicOn = false;
    bool _soundsOn = false;
};

} // namespace Varnholt::Audio
