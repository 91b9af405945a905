#pragma once

#include "Engine/Device.h"

#include <string>

namespace Engine {

/// A WAV file, by its path below the installed data: "content/sounds/click.wav".
struct AudioClip {
    std::string Path;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

/// One playing of a clip. Destroying it ends the sound.
class Voice {
public:
    virtual ~Voice() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual bool HasEnded() const = 0;
};

/// Where audio sources are heard. Without any, they are silent.
class Speakers : public Device<Speakers> {
public:
    Speakers() = default;

    /// Never blocks, and never returns null.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, bool loop, float volume) = 0;
};

} // namespace Engine
