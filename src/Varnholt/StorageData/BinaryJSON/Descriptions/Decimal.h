#pragma once

#include <cstdint>

namespace BinaryJSON {

/// A 96-bit magnitude divided by a power of ten, laid out as it is stored.
struct Decimal {
    /// Keeps that many significant digits. Throws when the number is too large.
    static Decimal From(long double number, int digits);
    long double ToNumber() const;

    bool IsValid() const;

    std::uint32_t Low = 0;
    std::uint32_t Middle = 0;
    std::uint32_t High = 0;
    /// The power of ten, 0 to 28, in bits 16 to 23, and the sign in bit 31.
    std::uint32_t Flags = 0;

    friend bool operator==(Decimal, Decimal) = default;
};

} // namespace BinaryJSON
