#pragma once

#include "Varnholt/StorageData/BinaryJSON/BinaryJSONReader.h"
#include "Varnholt/StorageData/BinaryJSON/BinaryJSONWriter.h"

namespace BinaryJSON {

/// Encodes the classes of one kind, and decodes the tags that stand for it.
class TypeSerialization {
public:
    virtual ~TypeSerialization() = default;

    /// Writes the tag too.
    virtual void Write(BinaryJSONWriter& writer, Source value) const = 0;
    /// The tag has been taken already. Returns false when there is no value.
    virtual bool Read(BinaryJSONReader& reader, BinaryValue code, Target target) const = 0;
    virtual bool AvailableTypeCode(BinaryValue code) const = 0;

protected:
    static void RequireKind(const Target& target, TypeValue kind) {
        if (target.Type->Kind != kind) {
            throw Error("The stored value is of another kind than the one asked for");
        }
    }
};

} // namespace BinaryJSON
