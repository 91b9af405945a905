#include "Engine/Qt/SystemSpeakers.h"

#include "Engine/Application.h"
#include "Engine/Log.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>

#include <atomic>
#include <list>

namespace Engine {

namespace {

/// What a voice shares with the audio thread.
struct Playback {
    std::atomic<bool> HasEnded = false;
};

/// A loaded clip with its stream. It is kept for the next playing, which then starts without delay.
class Channel {
public:
    explicit Channel(const QUrl& source) {
        QObject::connect(&_effect, &QSoundEffect::playingChanged, &_effect, [this] {
            if (!_effect.isPlaying()) {
                Release();
            }
        });
        QObject::connect(&_effect, &QSoundEffect::statusChanged, &_effect, [this] {
            if (_effect.status() == QSoundEffect::Error) {
                Log::Warning("Cannot play " + _effect.source().toLocalFile().toStdString());
                Release();
            }
        });
        _effect.setSource(source);
    }

    bool IsFreeFor(const QUrl& source) const { return !_playback && _effect.source() == source; }
    bool Serves(const std::shared_ptr<Playback>& playback) const { return _playback == playback; }

    void Play(std::shared_ptr<Playback> playback, bool loop, float volume) {
        _playback = std::move(playback);
        if (_effect.status() == QSoundEffect::Error) {
            Release();
            return;
        }
        _effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
        _effect.setVolume(volume);
        _effect.play();
    }

    void SetVolume(float volume) { _effect.setVolume(volume); }

    void Stop() {
        _effect.stop();
        Release();
    }

private:
    void Release() {
        if (const auto playback = std::exchange(_playback, nullptr)) {
            playback->HasEnded = true;
        }
    }

    std::shared_ptr<Playback> _playback;
    QSoundEffect _effect;
};

} // namespace

/// The public functions are called on the main thread and return at once.
class SystemSpeakers::AudioThread {
public:
    AudioThread() {
        _thread.setObjectName("Audio");
        _context.moveToThread(&_thread);
        _thread.start();
    }

    ~AudioThread() {
        Post([this] {
            _channels.clear();
            _thread.quit();
        });
        _thread.wait();
    }

    void Play(const std::shared_ptr<Playback>& playback, const QUrl& source, bool loop, float volume) {
        Post([=, this] {
            if (QMediaDevices::defaultAudioOutput().isNull()) {
                playback->HasEnded = true;
                return;
            }
            const auto free = std::ranges::find_if(_channels, [&](auto& channel) { return channel.IsFreeFor(source); });
            (free != _channels.end() ? *free : _channels.emplace_back(source)).Play(playback, loop, volume);
        });
    }

    /// Does nothing when the playback has ended meanwhile.
    void WithChannelOf(const std::shared_ptr<Playback>& playback, const std::function<void(Channel&)>& action) {
        Post([=, this] {
            for (Channel& channel : _channels) {
                if (channel.Serves(playback)) {
                    action(channel);
                }
            }
        });
    }

private:
    void Post(std::function<void()> action) { QMetaObject::invokeMethod(&_context, std::move(action)); }

    QThread _thread;
    QObject _context;
    std::list<Channel> _channels;
};

class SystemSpeakers::SystemVoice : public Voice {
public:
    SystemVoice(std::shared_ptr<AudioThread> thread, const QUrl& source, bool loop, float volume)
        : _thread(std::move(thread)) {
        _thread->Play(_playback, source, loop, volume);
    }

    ~SystemVoice() override { _thread->WithChannelOf(_playback, &Channel::Stop); }

    void SetVolume(float volume) override {
        _thread->WithChannelOf(_playback, [volume](Channel& channel) { channel.SetVolume(volume); });
    }

    bool HasEnded() const override { return _playback->HasEnded; }

private:
    std::shared_ptr<AudioThread> _thread;
    std::shared_ptr<Playback> _playback = std::make_shared<Playback>();
};

std::unique_ptr<Voice> SystemSpeakers::Play(const AudioClip& clip, bool loop, float volume) {
    if (!_thread) {
        _thread = std::make_shared<AudioThread>();
    }
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(Application::SharedDataPath(clip.Path)));
    return std::make_unique<SystemVoice>(_thread, source, loop, volume);
}

} // namespace Engine
