/*
 * Writes a number under the tag of its narrowed form, and converts it on reading to the number
 * class of the target.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/PrimitiveSerialization.h"

namespace BinaryJSON {

void PrimitiveSerialization::Write(BinaryJSONWriter& writer, Source value) const {
    const Primitive narrow = Narrow(LoadPrimitive(value.Type->Code, value.Address));
    writer.WriteCode(CodeOf(narrow));
    writer.WritePayload(narrow);
}

bool PrimitiveSerialization::Read(BinaryJSONReader& reader, BinaryValue code, Target target) const {
    const Primitive value = reader.ReadPayload(code);
    if (target.Type && target.Type->IsAny()) {
        // With no class to convert to, a std::any takes the type of the stored tag, which may be
        // narrower than the one written.
        std::visit([&](auto held) { *static_cast<std::any*>(target.Address) = held; }, value);
    } else if (target.Type) {
        RequireKind(target, TypeValue::Primitive);
        StorePrimitive(ConvertPrimitive(value, target.Type->Code), target.Address);
    }
    return true;
}

} // namespace BinaryJSON
