#include "Varnholt/StorageData/BinaryJSON/BinaryJSONReader.h"

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeDescription.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

#include <bit>
#include <utility>

namespace BinaryJSON {

bool BinaryJSONReader::Read(Target target) {
    if (++_depth > kMaxDepth) {
        throw Error("The value is nested too deeply");
    }
    const BinaryValue code = ReadCode();
    const bool isNullable = target.Type && target.Type->IsNullable();
    const Target inner = isNullable ? target.Type->Engage(target.Address) : target;
    const bool hasValue = TypeDescription::SerializerFor(code).Read(*this, code, inner);
    --_depth;

    if (!hasValue && target.Type) {
        if (target.Type->Kind == TypeValue::Primitive || target.Type->Kind == TypeValue::Enum) {
            throw Error("A number cannot be null");
        }
        target.Type->Reset(target.Address);
    }
    return hasValue;
}

std::size_t BinaryJSONReader::ReadCount() {
    const auto count = std::get<std::int32_t>(ReadPayload(BinaryValue::INT32));
    if (count < 0 || std::cmp_greater(count, _rest.size())) {
        throw Error("A count does not fit the data");
    }
    return count;
}

Primitive BinaryJSONReader::ReadPayload(BinaryValue code) {
    if (code == BinaryValue::BOOLEAN) {
        return Take(1).front() != 0;
    }
    if (code == BinaryValue::CHAR) {
        return ReadChar();
    }
    const std::size_t size = std::visit([](const auto& zero) { return sizeof(zero); }, ZeroOf(code));
    const Primitive value = LoadPrimitive(code, Take(size).data());
    if (code == BinaryValue::DECIMAL && !std::get<Decimal>(value).IsValid()) {
        throw Error("A decimal's flags are invalid");
    }
    return value;
}

std::string_view BinaryJSONReader::Take(std::size_t count) {
    if (count > _rest.size()) {
        throw Error("The data ends early");
    }
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

char16_t BinaryJSONReader::ReadChar() {
    const auto lead = static_cast<std::uint8_t>(Take(1).front());
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length != 2 && length != 3) {
        throw Error("A character is malformed");
    }
    int unit = lead & 0x7F >> length;
    for (const char byte : Take(length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            throw Error("A character is malformed");
        }
        unit = unit << 6 | (byte & 0x3F);
    }
    return static_cast<char16_t>(unit);
}

} // namespace BinaryJSON
