#pragma once

#include "Engine/Speakers.h"

#include <algorithm>
#include <filesystem>

namespace Support {

/// Notes every sound instead of playing it. A sound lasts until the game stops it.
class RecordingSpeakers : public Engine::Speakers {
public:
    struct Sound {
        /// The file's name without folder and extension: "click".
        std::string Name;
        bool Loop = false;
        float Volume = 1;
        bool IsPlaying = true;
    };

    /// In the order in which they began.
    std::vector<std::shared_ptr<Sound>> Sounds;

    int TimesPlayed(const std::string& name) const {
        return static_cast<int>(std::ranges::count(Sounds, name, &Sound::Name));
    }

    bool IsPlaying(const std::string& name) const {
        return std::ranges::any_of(Sounds, [&](const auto& sound) { return sound->Name == name && sound->IsPlaying; });
    }

    std::unique_ptr<Engine::Voice> Play(const Engine::AudioClip& clip, bool loop, float volume) override {
        Sounds.push_back(std::make_shared<Sound>(Sound{std::filesystem::path(clip.Path).stem(), loop, volume}));
        return std::make_unique<RecordedVoice>(Sounds.back());
    }

private:
    class RecordedVoice : public Engine::Voice {
    public:
        explicit RecordedVoice(std::shared_ptr<Sound> sound) : _sound(std::move(sound)) {}
        ~RecordedVoice() override { _sound->IsPlaying = false; }

        void SetVolume(float volume) override { _sound->Volume = volume; }
        bool HasEnded() const override { return false; }

    private:
        std::shared_ptr<Sound> _sound;
    };
};

} // namespace Support
