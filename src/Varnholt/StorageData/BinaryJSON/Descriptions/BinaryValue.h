#pragma once

#include <cstdint>
#include <stdexcept>

namespace BinaryJSON {

/// The tag that starts every stored value. Numbers, counts and lengths are little-endian.
enum class BinaryValue : std::uint8_t {
    BOOLEAN = 1,
    BYTE,
    SBYTE,
    INT16,
    UINT16,
    INT32,
    UINT32,
    INT64,
    UINT64,
    FLOAT,
    DECIMAL,
    /// One UTF-16 unit, as UTF-8.
    CHAR,
    DOUBLE,
    /// A byte count, then UTF-8.
    STRING,
    /// A field count, then each name and tagged value.
    OBJECT,
    /// An element count, then each tagged element.
    ARRAY,
    /// NULL itself is taken by a macro.
    NULL_VALUE,
    /// An entry count and the keys' tag, then each untagged key and tagged value.
    DICTIONARY,
    /// The tagged underlying integer.
    ENUM,
};

/// A value that cannot be encoded, or bytes that cannot be decoded.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace BinaryJSON
