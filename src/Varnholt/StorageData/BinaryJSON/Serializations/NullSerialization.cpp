/*
 * Writes the null tag with nothing after it, and on reading leaves the target untouched and
 * reports no value.
 */
#include "Varnholt/StorageData/BinaryJSON/Serializations/NullSerialization.h"

namespace BinaryJSON {

void NullSerialization::Write(BinaryJSONWriter& writer, Source) const {
    writer.WriteCode(BinaryValue::NULL_VALUE);
}

bool NullSerialization::Read(BinaryJSONReader&, BinaryValue, Target) const {
    return false;
}

} // namespace BinaryJSON
