#include "Varnholt/StorageData/BinaryJSON/BinaryJSONWriter.h"

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeDescription.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

#include <bit>
#include <utility>

namespace BinaryJSON {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

void BinaryJSONWriter::Write(Source value) {
    if (value.Type && value.Type->IsNullable()) {
        Write(value.Type->Unwrap(value.Address));
    } else if (value.Type && value.Type->IsAny()) {
        Write(TypeDescription::Open(*static_cast<const std::any*>(value.Address)));
    } else {
        TypeDescription::SerializerFor(value.Type ? value.Type->Kind : TypeValue::Null).Write(*this, value);
    }
}

void BinaryJSONWriter::WriteCount(std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) {
        throw Error("The value is too long");
    }
    WriteBytes(static_cast<std::int32_t>(count));
}

void BinaryJSONWriter::WritePayload(const Primitive& value) {
    if (const auto* unit = std::get_if<char16_t>(&value)) {
        WriteChar(*unit);
    } else {
        std::visit([this](const auto& held) { WriteBytes(held); }, value);
    }
}

void BinaryJSONWriter::WriteString(std::string_view text) {
    WriteCount(text.size());
    _bytes += text;
}

void BinaryJSONWriter::OptimizedWriteString(std::u16string_view text) {
    for (const char16_t unit : text) {
        WriteChar(unit);
    }
}

void BinaryJSONWriter::WriteChar(char16_t unit) {
    if (unit >= 0xD800 && unit <= 0xDFFF) {
        throw Error("Half of a surrogate pair cannot be written");
    }
    if (unit < 0x80) {
        _bytes += static_cast<char>(unit);
        return;
    }
    if (unit < 0x800) {
        _bytes += static_cast<char>(0xC0 | unit >> 6);
    } else {
        _bytes += static_cast<char>(0xE0 | unit >> 12);
        _bytes += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
    }
    _bytes += static_cast<char>(0x80 | (unit & 0x3F));
}

} // namespace BinaryJSON
