#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeInfo.h"

namespace BinaryJSON {

class TypeSerialization;

/// The registry that readers and writers share: the described classes, and the serializer of each kind.
namespace TypeDescription {

/// Keeps the description for the run.
const TypeInfo& Add(TypeInfo info);

/// What the holder holds. Throws unless that is a primitive, a string, or a class for which TypeOf has been called.
Source Open(const std::any& holder);

const TypeSerialization& SerializerFor(TypeValue kind);
/// Throws for an unknown tag.
const TypeSerialization& SerializerFor(BinaryValue code);

} // namespace TypeDescription

} // namespace BinaryJSON
