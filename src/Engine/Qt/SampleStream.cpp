/*
 * Loads WAV samples into memory and serves them as an endless device. readData() fills the whole
 * request, from the samples first and then with silence, which it counts for BytesPastEnd().
 */
#include "Engine/Qt/SampleStream.h"

#include <QFile>
#include <QWaveDecoder>

#include <algorithm>

namespace Engine {

Samples Samples::Load(const QString& file) {
    QFile input(file);
    QWaveDecoder decoder(&input);
    if (!input.open(QIODevice::ReadOnly) || !decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid()) {
        return {};
    }
    return {decoder.audioFormat(), decoder.read(decoder.size())};
}

SampleStream::SampleStream(Samples samples, bool loop) : _samples(std::move(samples)), _loop(loop) {
    open(ReadOnly | Unbuffered);
}

qint64 SampleStream::readData(char* out, qint64 size) {
    const QByteArray& data = _samples.Data;
    qint64 missing = size;
    while (missing > 0 && _offset < data.size()) {
        const qint64 count = std::min(missing, data.size() - _offset);
        out = std::copy_n(data.constData() + _offset, count, out);
        missing -= count;
        // When looping, reaching the end wraps to the start: offset 8 plus 2 of 10 bytes gives 10
        // % 10 = 0.
        _offset = _loop ? (_offset + count) % data.size() : _offset + count;
    }
    // Unsigned 8-bit samples rest at 0x80, the middle of their range; the other formats rest at 0.
    std::fill_n(out, missing, _samples.Format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0');
    _bytesPastEnd += missing;
    return size;
}

} // namespace Engine
