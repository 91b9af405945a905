#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/Primitive.h"
#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeInfo.h"

#include <string_view>

namespace BinaryJSON {

/// The encoder: a growing buffer, and the pieces that the serializers put into it.
class BinaryJSONWriter {
public:
    BinaryJSONWriter() { _bytes.reserve(64); }

    /// Appends one tagged value.
    void Write(Source value);

    void WriteCode(BinaryValue code) { WriteBytes(code); }
    void WriteCount(std::size_t count);
    /// Without a tag, in the full width of its class.
    void WritePayload(const Primitive& value);
    /// The byte count and the bytes.
    void WriteString(std::string_view text);
    void WriteStringField(std::string_view name) { WriteString(name); }
    /// Each unit as a character's payload, without a count.
    void OptimizedWriteString(std::u16string_view text);

    const std::string& GetBytes() const { return _bytes; }

private:
    template <class T>
    void WriteBytes(const T& value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }

    void WriteChar(char16_t unit);

    std::string _bytes;
};

} // namespace BinaryJSON
