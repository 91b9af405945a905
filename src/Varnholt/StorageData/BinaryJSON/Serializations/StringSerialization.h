#pragma once

#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

namespace BinaryJSON {

/// Strings are UTF-8 in memory and in the file.
class StringSerialization : public TypeSerialization {
public:
    void Write(BinaryJSONWriter& writer, Source value) const override;
    bool Read(BinaryJSONReader& reader, BinaryValue code, Target target) const override;
    bool AvailableTypeCode(BinaryValue code) const override { return code == BinaryValue::STRING; }
};

} // namespace BinaryJSON
