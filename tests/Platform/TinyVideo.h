/*
 * Builds a small AVI in memory from the inside out: headers first, then the same JPEG once per
 * frame, all wrapped in nested chunks.
 */
#pragma once

#include <cstdint>
#include <string>

/// A video file (AVI, motion JPEG) that shows one picture for some tenths of a second.
inline std::string TinyVideo(const std::string& jpeg, std::uint32_t width, std::uint32_t height, std::uint32_t tenths) {
    // Copies the words as the machine holds them; AVI wants the low byte first, so this needs a
    // little-endian host.
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    // The size leaves out the padding: a body of 5 bytes is written with size 5 and one zero byte
    // after it.
    const auto chunk = [&](const std::string& name, const std::string& body) {
        return name + words({static_cast<std::uint32_t>(body.size())}) + body + std::string(body.size() % 2, '\0');
    };

    // 100,000 microseconds per frame makes ten frames a second, so the number of frames equals the
    // tenths.
    const std::string file = chunk("avih", words({100'000, 0, 0, 0, tenths, 0, 1, 0, width, height, 0, 0, 0, 0}));
    const std::string stream = chunk("strh", "vidsMJPG" + words({0, 0, 0, 1, 10, 0, tenths, 0, 0, 0, 0, 0}));
    const std::string format =
        chunk("strf", words({40, width, height, 24 << 16 | 1}) + "MJPG" + words({0, 0, 0, 0, 0}));
    std::string frames;
    for (std::uint32_t i = 0; i < tenths; ++i) {
        frames += chunk("00dc", jpeg);
    }
    return chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + file + chunk("LIST", "strl" + stream + format)) +
                             chunk("LIST", "movi" + frames));
}
