/*
 * Reads the built sounds as raw samples and checks their loudness, the quiet ends of the effects
 * and the join of the looping music. All three tests decode through one function, which also
 * checks the sample rate and the data length in the header.
 */
#include "Content/BuiltContent.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

constexpr size_t kRate = 44100;

std::vector<int> Samples(const QString& name) {
    constexpr int kHeaderSize = 44;
    const QByteArray bytes = ReadBytes(ContentPath("sounds/" + name + ".wav"));
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.data() + 24), kRate);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.data() + kHeaderSize - 4), bytes.size() - kHeaderSize);
    // Samples are widened to int, so negating the lowest value, -32768, cannot overflow.
    std::vector<int> samples;
    for (const char* at = bytes.begin() + kHeaderSize; at < bytes.end(); at += 2) {
        samples.push_back(qFromLittleEndian<qint16>(at));
    }
    return samples;
}

TEST(Sounds, AreAudibleAndDoNotClip) {
    for (const char* name : {"lobby", "click", "complete"}) {
        const auto [lowest, highest] = std::ranges::minmax(Samples(name));
        EXPECT_GT(std::max(-lowest, highest), 8000) << name;
        EXPECT_LT(std::max(-lowest, highest), 30000) << name;
    }
}

TEST(Sounds, EffectsStartAndEndInSilence) {
    for (const char* name : {"click", "complete"}) {
        const std::vector<int> samples = Samples(name);
        EXPECT_LE(std::abs(samples.front()), 2) << name;
        EXPECT_LE(std::abs(samples.back()), 2) << name;
    }
}

TEST(Sounds, TheLobbyMusicLoopsWithoutASeam) {
    const std::vector<int> samples = Samples("lobby");
    const size_t count = samples.size();
    ASSERT_GE(count, 40 * kRate);

    // A click is a sudden bend in the wave, so the bends at the join are held against those just before it.
    const auto bend = [&](size_t i) {
        // This is the second difference: 10, 20, 30 gives 0 and 10, 20, 10 gives 20. The
        // remainders wrap the index, so the last sample is followed by the first.
        return std::abs(samples[(i - 1) % count] - 2 * samples[i % count] + samples[(i + 1) % count]);
    };
    int usual = 0;
    // Covers the last twentieth of a second, 2205 samples, and stops where the next step would
    // reach across the join.
    for (size_t i = count - kRate / 20; i < count - 1; ++i) {
        usual = std::max(usual, bend(i));
    }
    EXPECT_GT(usual, 4) << "The music falls silent before the join.";
    EXPECT_LE(bend(count - 1), 2 * usual);
    EXPECT_LE(bend(count), 2 * usual);
}

} // namespace
