/*
 * Stores an enumeration as its own tag followed by the underlying integer, which is written and
 * read at the same address under the integer's description.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/EnumSerialization.h"

namespace BinaryJSON {

void EnumSerialization::Write(BinaryJSONWriter& writer, Source value) const {
    writer.WriteCode(BinaryValue::ENUM);
    writer.Write({&value.Type->EnumUnderlyingType(), value.Address});
}

bool EnumSerialization::Read(BinaryJSONReader& reader, BinaryValue, Target target) const {
    if (!target.Type) {
        return reader.Read({});
    }
    RequireKind(target, TypeValue::Enum);
    return reader.Read({&target.Type->EnumUnderlyingType(), target.Address});
}

} // namespace BinaryJSON
