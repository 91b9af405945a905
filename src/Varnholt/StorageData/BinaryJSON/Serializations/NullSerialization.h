/*
 * Declares the serializer for null, whose Read returns false so that the caller can tell a stored
 * null from a value.
 */
#pragma once

#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

namespace BinaryJSON {

/// The tag alone.
class NullSerialization : public TypeSerialization {
public:
    void Write(BinaryJSONWriter& writer, Source value) const override;
    bool Read(BinaryJSONReader& reader, BinaryValue code, Target target) const override;
    bool AvailableTypeCode(BinaryValue code) const override { return code == BinaryValue::NULL_VALUE; }
};

} // namespace BinaryJSON
