#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/BinaryValue.h"
#include "Varnholt/StorageData/BinaryJSON/Descriptions/Decimal.h"

#include <variant>

namespace BinaryJSON {

/// The primitive classes, in the order of their tags.
using Primitive = std::variant<bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                               std::uint32_t, std::int64_t, std::uint64_t, float, Decimal, char16_t, double>;

constexpr BinaryValue CodeOf(const Primitive& value) {
    return static_cast<BinaryValue>(value.index() + 1);
}

constexpr bool IsPrimitive(BinaryValue code) {
    return code >= BinaryValue::BOOLEAN && code <= BinaryValue::DOUBLE;
}

/// Zero, in the class that the code stands for.
Primitive ZeroOf(BinaryValue code);

// The address is that of a primitive of that class, or of an enumeration based on it.
Primitive LoadPrimitive(BinaryValue code, const void* address);
void StorePrimitive(const Primitive& value, void* address);

/// The same number in another class. Fractions round to even; a number that does not fit throws.
Primitive ConvertPrimitive(const Primitive& value, BinaryValue code);

/// The class in which the value is stored: an integer takes a narrow one that holds it.
Primitive Narrow(const Primitive& value);

} // namespace BinaryJSON
