/*
 * Writes a string as its tag and text, and reads it into a std::string or a std::any.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/StringSerialization.h"

namespace BinaryJSON {

void StringSerialization::Write(BinaryJSONWriter& writer, Source value) const {
    writer.WriteCode(BinaryValue::STRING);
    writer.WriteString(*static_cast<const std::string*>(value.Address));
}

bool StringSerialization::Read(BinaryJSONReader& reader, BinaryValue, Target target) const {
    // Taken before the target is looked at, so that a dropped string is passed over too.
    const std::string_view text = reader.ReadString();
    if (target.Type && target.Type->IsAny()) {
        *static_cast<std::any*>(target.Address) = std::string(text);
    } else if (target.Type) {
        RequireKind(target, TypeValue::String);
        *static_cast<std::string*>(target.Address) = text;
    }
    return true;
}

} // namespace BinaryJSON
