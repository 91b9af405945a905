/*
 * Plain value types for points, sizes and rectangles, with the arithmetic that Lerp needs on the
 * float vectors. All members start at zero, and the operators return new values without changing
 * their operands.
 */
#pragma once

#include <cmath>

namespace Engine {

struct Vector2 {
    float X = 0;
    float Y = 0;

    // Enough for comparing distances, without the cost of the root: (3, 4) gives 25, where Length
    // gives 5.
    float SquaredLength() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(SquaredLength()); }

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend Vector2 operator*(Vector2 a, float factor) { return {a.X * factor, a.Y * factor}; }
    // Compares exactly, with no tolerance, so results of rounded arithmetic may differ where they
    // look equal.
    friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend Vector3 operator*(Vector3 a, float factor) { return {a.X * factor, a.Y * factor, a.Z * factor}; }
    friend bool operator==(Vector3, Vector3) = default;
};

struct Vector2Int {
    int X = 0;
    int Y = 0;

    friend bool operator==(Vector2Int, Vector2Int) = default;
};

/// X and Y name the lower-left corner.
struct RectInt {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(RectInt, RectInt) = default;
};

/// Not clamped, because some easing curves overshoot.
template <class T>
T Lerp(T from, T to, float t) {
    // Weighting both ends gives exactly the target at t = 1 for finite values. Beyond it the
    // result overshoots: from 10 to 20 at t = 1.5 gives -5 + 30 = 25.
    return from * (1 - t) + to * t;
}

} // namespace Engine
