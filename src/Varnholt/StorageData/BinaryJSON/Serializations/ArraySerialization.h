/*
 * Declares the serializer behind the ARRAY tag, which arrays and lists share, so that data written
 * from one can be read into the other.
 */
#pragma once

#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

namespace BinaryJSON {

/// Serves arrays and lists alike.
class ArraySerialization : public TypeSerialization {
public:
    void Write(BinaryJSONWriter& writer, Source value) const override;
    bool Read(BinaryJSONReader& reader, BinaryValue code, Target target) const override;
    bool AvailableTypeCode(BinaryValue code) const override { return code == BinaryValue::ARRAY; }
};

} // namespace BinaryJSON
