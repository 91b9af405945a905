#pragma once

#include "Engine/Speakers.h"

namespace Engine {

/// The desktop's default audio output; silent when it has none.
///
/// Reaching the sound server can take a large part of a second, so all of it happens on a thread that the first
/// sound starts.
class SystemSpeakers : public Speakers {
public:
    std::unique_ptr<Voice> Play(const AudioClip& clip, bool loop, float volume) override;

private:
    class AudioThread;
    class SystemVoice;

    std::shared_ptr<AudioThread> _thread;
};

} // namespace Engine
