/*
 * Writes a tag, a count and then the elements in order, and fills an array or a list from them
 * through the functions in its TypeInfo.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/ArraySerialization.h"

namespace BinaryJSON {

void ArraySerialization::Write(BinaryJSONWriter& writer, Source value) const {
    writer.WriteCode(BinaryValue::ARRAY);
    writer.WriteCount(value.Type->Count(value.Address));
    value.Type->ForEach(value.Address, [&](Source, Source element) { writer.Write(element); });
}

bool ArraySerialization::Read(BinaryJSONReader& reader, BinaryValue, Target target) const {
    const std::size_t count = reader.ReadCount();
    if (!target.Type) {
        for (std::size_t i = 0; i < count; ++i) {
            // Dropped elements are still decoded, so that the reader ends up behind the array.
            reader.Read({});
        }
        return false;
    }

    if (target.Type->Kind != TypeValue::Array) {
        RequireKind(target, TypeValue::List);
    } else if (count != target.Type->Count(target.Address)) {
        throw Error("The stored array has another length");
    }
    // Add appends to a list, so old elements have to go first.
    target.Type->Reset(target.Address);
    for (std::size_t i = 0; i < count; ++i) {
        target.Type->Add(target.Address, i, [&](Target, Target element) { reader.Read(element); });
    }
    return true;
}

} // namespace BinaryJSON
