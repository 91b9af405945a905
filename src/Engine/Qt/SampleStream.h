#pragma once

#include <QAudioFormat>
#include <QIODevice>

namespace Engine {

/// The samples of a WAV file. Copies share them.
struct Samples {
    QAudioFormat Format;
    QByteArray Data;

    /// Empty for a file that is missing or no WAV.
    static Samples Load(const QString& file);
};

/// What an audio sink pulls: the samples over and over without a gap, or once and then silence without end.
class SampleStream : public QIODevice {
public:
    /// The samples must not be empty.
    SampleStream(Samples samples, bool loop);

    /// How much silence has been read after the last sample.
    qint64 BytesPastEnd() const { return _bytesPastEnd; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _samples.Data.size(); }

private:
    qint64 readData(char* out, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

    Samples _samples;
    bool _loop;
    qint64 _offset = 0;
    qint64 _bytesPastEnd = 0;
};

} // namespace Engine
