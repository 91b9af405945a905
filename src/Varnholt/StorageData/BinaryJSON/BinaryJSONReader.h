#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/Primitive.h"
#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeInfo.h"

#include <string_view>

namespace BinaryJSON {

/// The decoder: a position in the bytes, and the pieces that the serializers take from them. It trusts nothing it
/// reads.
class BinaryJSONReader {
public:
    /// The bytes must outlive the reader.
    explicit BinaryJSONReader(std::string_view bytes) : _rest(bytes) {}

    /// Takes one tagged value. Returns false when it was null, which leaves the target empty.
    bool Read(Target target);

    BinaryValue ReadCode() { return static_cast<BinaryValue>(Take(1).front()); }
    /// Whatever is counted takes a byte at least, so a count beyond the remaining bytes throws.
    std::size_t ReadCount();
    Primitive ReadPayload(BinaryValue code);
    std::string_view ReadString() { return Take(ReadCount()); }
    std::string_view ReadStringField() { return ReadString(); }
    void SeekString() { ReadString(); }

private:
    static constexpr int kMaxDepth = 128;

    std::string_view Take(std::size_t count);
    char16_t ReadChar();

    std::string_view _rest;
    int _depth = 0;
};

} // namespace BinaryJSON
