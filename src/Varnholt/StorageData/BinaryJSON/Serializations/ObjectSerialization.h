#pragma once

#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

namespace BinaryJSON {

/// Fields are matched by name, so a class may gain, lose and reorder them between versions.
class ObjectSerialization : public TypeSerialization {
public:
    void Write(BinaryJSONWriter& writer, Source value) const override;
    bool Read(BinaryJSONReader& reader, BinaryValue code, Target target) const override;
    bool AvailableTypeCode(BinaryValue code) const override { return code == BinaryValue::OBJECT; }
};

} // namespace BinaryJSON
