/*
 * Mixes a score's notes into one buffer of samples and packs it as a WAV file. The buffer's length
 * is settled first, because notes and echoes are added at indices that wrap round it. Echoes are
 * made from the finished mix of notes, and the gain comes last, from the loudest sample of the
 * whole.
 */
#include "Content/Sounds/Synthesiser.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Content {
namespace {

constexpr int kRate = 44100;
constexpr double kEchoDelays[] = {0.043, 0.097, 0.163, 0.251, 0.367, 0.499}; // Uneven, so that they do not flutter.

size_t Samples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kRate));
}

// A smooth step from 0 to 1, level at both ends so that fades have no kink. A share of 0.25 gives
// 0.0625 * 2.5, about 0.16; shares out of range are held at 0 or 1.
double Ease(double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// What rings on past the end of the track comes in at its start, which is why a loop has no seam.
void Play(const Note& note, std::vector<double>& track) {
    const Instrument& voice = note.Voice;
    std::vector<std::complex<double>> partials(voice.Harmonics.begin(), voice.Harmonics.end());
    std::vector<std::complex<double>> steps;
    for (double order = 1; steps.size() < partials.size(); ++order) {
        // The fall for one sample. After Decay seconds the first harmonic is at exp(-1), about
        // 0.37, and the fourth at exp(-2), about 0.14.
        const double fall = std::exp(-std::sqrt(order) / (voice.Decay * kRate));
        // Each multiplication by a step turns a partial by one sample's phase and shrinks it,
        // which spares a sine per sample.
        steps.push_back(std::polar(fall, 2 * std::numbers::pi * note.Frequency * order / kRate));
    }
    const double end = note.Length + voice.Release;
    const size_t start = Samples(note.Start);
    for (size_t i = 0, count = Samples(end); i < count; ++i) {
        double sample = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            sample += partials[k].imag();
            partials[k] *= steps[k];
        }
        const double time = static_cast<double>(i) / kRate;
        // The second factor stays at 1 until the note's Length has passed, then eases to 0 over
        // Release.
        track[(start + i) % track.size()] += sample * Ease(time / voice.Attack) * Ease((end - time) / voice.Release);
    }
}

void AddEchoes(std::vector<double>& track, double level) {
    // Echoes read this copy, so they repeat the notes and not one another.
    const std::vector<double> dry = track;
    for (const double delay : kEchoDelays) {
        const size_t shift = Samples(delay);
        for (size_t i = 0; i < dry.size(); ++i) {
            track[(i + shift) % track.size()] += dry[i] * level;
        }
        // Successive echoes weaken and change sign: 0.5, -0.36, 0.2592.
        level *= -0.72;
    }
}

double TrackLength(const Score& score) {
    if (score.IsLoop) {
        return score.Length;
    }
    double end = 0;
    for (const Note& note : score.Notes) {
        end = std::max(end, note.Start + note.Length + note.Voice.Release);
    }
    return end + (score.Echo > 0 ? std::ranges::max(kEchoDelays) : 0);
}

QByteArray Encode(const std::vector<double>& track, double gain) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto size = static_cast<quint32>(track.size() * 2);
    out.writeRawData("RIFF", 4);
    // The 36 bytes are WAVE (4), the format chunk with its header (24) and the data chunk's header
    // (8).
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    // The chunk's size, plain samples, channels, samples and bytes a second, bytes and bits a sample.
    out << quint32{16} << quint16{1} << quint16{1} << quint32{kRate} << quint32{kRate * 2} << quint16{2} << quint16{16};
    out.writeRawData("data", 4);
    out << size;
    for (const double sample : track) {
        out << static_cast<qint16>(std::lround(sample * gain * 32767));
    }
    return bytes;
}

} // namespace

QByteArray Synthesise(const Score& score) {
    std::vector<double> track(Samples(TrackLength(score)));
    for (const Note& note : score.Notes) {
        Play(note, track);
    }
    AddEchoes(track, score.Echo);
    const auto [lowest, highest] = std::ranges::minmax(track);
    return Encode(track, score.Peak / std::max(-lowest, highest));
}

} // namespace Content
