#pragma once

#include "Varnholt/StorageData/BinaryJSON/Serializations/TypeSerialization.h"

namespace BinaryJSON {

/// Keys share one tag and keep their full width. String keys are ASCII.
class DictionarySerialization : public TypeSerialization {
public:
    void Write(BinaryJSONWriter& writer, Source value) const override;
    bool Read(BinaryJSONReader& reader, BinaryValue code, Target target) const override;
    bool AvailableTypeCode(BinaryValue code) const override { return code == BinaryValue::DICTIONARY; }
};

} // namespace BinaryJSON
