#pragma once

#include <cstdint>

namespace Engine {

/// One texel. Alpha is not premultiplied.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    friend bool operator==(Color32, Color32) = default;
};

/// Channels run from 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color From(Color32 c) { return {c.R / 255.f, c.G / 255.f, c.B / 255.f, c.A / 255.f}; }

    /// Clamps each channel and rounds it to the nearest step.
    constexpr Color32 ToColor32() const { return {ToByte(R), ToByte(G), ToByte(B), ToByte(A)}; }

    friend Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    friend Color operator*(Color c, float f) { return {c.R * f, c.G * f, c.B * f, c.A * f}; }
    friend bool operator==(Color, Color) = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return channel <= 0 ? 0 : channel >= 1 ? 255 : static_cast<std::uint8_t>((channel * 510 + 1) / 2);
    }
};

} // namespace Engine
