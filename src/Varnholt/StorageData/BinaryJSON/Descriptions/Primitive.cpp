#include "Varnholt/StorageData/BinaryJSON/Descriptions/Primitive.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace BinaryJSON {

namespace {

using enum BinaryValue;

/// It holds every 64-bit integer exactly, so all conversions can go through it.
using Number = long double;
static_assert(std::numeric_limits<Number>::digits >= 64);

Number ToNumber(const Primitive& value) {
    return std::visit(
        []<class T>(T held) -> Number {
            if constexpr (std::is_same_v<T, Decimal>) {
                return held.ToNumber();
            } else {
                return held;
            }
        },
        value);
}

bool IsInteger(BinaryValue code) {
    return code >= BYTE && code <= UINT64;
}

template <class T>
bool Holds(Number number) {
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

template <class T>
T FromNumber(Number number, BinaryValue source) {
    if constexpr (std::is_same_v<T, bool>) {
        return number != 0;
    } else if constexpr (std::is_same_v<T, Decimal>) {
        const int digits = source == FLOAT ? 7 : source == DOUBLE ? 15 : 0;
        return Decimal::From(number, digits);
    } else {
        const Number rounded = std::is_integral_v<T> ? std::nearbyint(number) : number;
        if (!Holds<T>(rounded) && (std::is_integral_v<T> || std::isfinite(number))) {
            throw Error("The number is out of range");
        }
        return static_cast<T>(rounded);
    }
}

/// The first of the narrower classes that holds the number, or else its own.
template <class... Narrower>
Primitive FirstThatHolds(const Primitive& value) {
    const Number number = ToNumber(value);
    Primitive result = value;
    (void)((Holds<Narrower>(number) && (result = static_cast<Narrower>(number), true)) || ...);
    return result;
}

} // namespace

Primitive ZeroOf(BinaryValue code) {
    static constexpr auto kZeros = []<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::array{Primitive(std::in_place_index<Index>)...};
    }(std::make_index_sequence<std::variant_size_v<Primitive>>());
    return kZeros.at(static_cast<std::size_t>(code) - 1);
}

Primitive LoadPrimitive(BinaryValue code, const void* address) {
    Primitive value = ZeroOf(code);
    std::visit([address](auto& held) { std::memcpy(&held, address, sizeof(held)); }, value);
    return value;
}

void StorePrimitive(const Primitive& value, void* address) {
    std::visit([address](const auto& held) { std::memcpy(address, &held, sizeof(held)); }, value);
}

Primitive ConvertPrimitive(const Primitive& value, BinaryValue code) {
    const BinaryValue source = CodeOf(value);
    if (source == code) {
        return value;
    }
    if ((source == CHAR && !IsInteger(code)) || (code == CHAR && !IsInteger(source))) {
        throw Error("A character converts to and from integers only");
    }
    return std::visit([&]<class T>(T) { return Primitive(FromNumber<T>(ToNumber(value), source)); }, ZeroOf(code));
}

Primitive Narrow(const Primitive& value) {
    using std::int16_t, std::int32_t, std::int8_t, std::uint16_t, std::uint32_t, std::uint8_t;
    switch (CodeOf(value)) {
    case INT64:
        // The format gives UINT32 to this one value alone; those just below it stay INT64.
        if (std::get<std::int64_t>(value) == std::numeric_limits<uint32_t>::max()) {
            return std::numeric_limits<uint32_t>::max();
        }
        [[fallthrough]];
    case INT32:
    case INT16:
        return FirstThatHolds<uint8_t, int8_t, int16_t, uint16_t, int32_t>(value);
    case UINT16:
    case UINT32:
        return FirstThatHolds<uint8_t, uint16_t>(value);
    case UINT64:
        return FirstThatHolds<uint8_t, uint16_t, int32_t, uint32_t>(value);
    default:
        return value;
    }
}

} // namespace BinaryJSON
