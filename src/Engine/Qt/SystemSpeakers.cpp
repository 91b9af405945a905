#include "Engine/Qt/SystemSpeakers.h"

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Qt/SampleStream.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <map>

namespace Engine {

namespace {

/// Long enough to ride out a busy machine, and short enough for a fade to be heard on time.
constexpr int kBufferMicroseconds = 200'000;

/// Set by the audio thread. It also names the voice there.
using EndFlag = std::shared_ptr<std::atomic<bool>>;

/// One stream to the sound server, which does the mixing. QSoundEffect would be less code, but in Qt 6.4 it cuts off
/// the last tens of milliseconds, and that is most of a click.
class Playback {
public:
    Playback(const QAudioDevice& device, const Samples& samples, bool loop, float volume)
        : _stream(samples, loop), _sink(device, samples.Format) {
        _sink.setBufferSize(samples.Format.bytesForDuration(kBufferMicroseconds));
        _sink.setVolume(volume);
        _sink.start(&_stream);
    }

    void SetVolume(float volume) { _sink.setVolume(volume); }

    /// Closing a stream drops what it has buffered, so silence has to push the last samples out first.
    bool HasEnded() const {
        return _sink.state() == QAudio::StoppedState ||
               _stream.BytesPastEnd() > _sink.format().bytesForDuration(3 * kBufferMicroseconds);
    }

private:
    SampleStream _stream;
    QAudioSink _sink;
};

} // namespace

/// The public functions are called on the main thread and return at once.
class SystemSpeakers::AudioThread {
public:
    AudioThread() {
        _sweep.setInterval(250);
        _sweep.callOnTimeout([this] { CloseEnded(); });
        _sweep.moveToThread(&_thread);
        _thread.setObjectName("Audio");
        _thread.start();
    }

    ~AudioThread() {
        Post([this] {
            _playbacks.clear();
            _sweep.stop();
            _thread.quit();
        });
        _thread.wait();
    }

    void Play(const EndFlag& voice, const std::string& file, bool loop, float volume) {
        Post([=, this] {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull() || SamplesOf(file).Data.isEmpty()) {
                *voice = true;
                return;
            }
            _playbacks.try_emplace(voice, device, SamplesOf(file), loop, volume);
            if (!_sweep.isActive()) {
                _sweep.start();
            }
        });
    }

    void SetVolume(const EndFlag& voice, float volume) {
        Post([=, this] {
            if (const auto found = _playbacks.find(voice); found != _playbacks.end()) {
                found->second.SetVolume(volume);
            }
        });
    }

    void Stop(const EndFlag& voice) {
        Post([=, this] { _playbacks.erase(voice); });
    }

private:
    void Post(std::function<void()> action) { QMetaObject::invokeMethod(&_sweep, std::move(action)); }

    const Samples& SamplesOf(const std::string& file) {
        const auto [entry, isNew] = _samples.try_emplace(file);
        if (isNew) {
            entry->second = Samples::Load(QString::fromStdString(file));
            if (entry->second.Data.isEmpty()) {
                Log::Warning("Cannot play " + file);
            }
        }
        return entry->second;
    }

    void CloseEnded() {
        for (const auto& [voice, playback] : _playbacks) {
            *voice = playback.HasEnded();
        }
        std::erase_if(_playbacks, [](const auto& entry) { return entry.first->load(); });
        if (_playbacks.empty()) {
            _sweep.stop();
        }
    }

    QThread _thread;
    QTimer _sweep;
    std::map<std::string, Samples> _samples;
    std::map<EndFlag, Playback> _playbacks;
};

class SystemSpeakers::SystemVoice : public Voice {
public:
    SystemVoice(std::shared_ptr<AudioThread> thread, const std::string& file, bool loop, float volume)
        : _thread(std::move(thread)) {
        _thread->Play(_ended, file, loop, volume);
    }

    ~SystemVoice() override { _thread->Stop(_ended); }

    void SetVolume(float volume) override { _thread->SetVolume(_ended, volume); }
    bool HasEnded() const override { return *_ended; }

private:
    std::shared_ptr<AudioThread> _thread;
    EndFlag _ended = std::make_shared<std::atomic<bool>>(false);
};

std::unique_ptr<Voice> SystemSpeakers::Play(const AudioClip& clip, bool loop, float volume) {
    if (!_thread) {
        _thread = std::make_shared<AudioThread>();
    }
    return std::make_unique<SystemVoice>(_thread, Application::SharedDataPath(clip.Path), loop, volume);
}

} // namespace Engine
