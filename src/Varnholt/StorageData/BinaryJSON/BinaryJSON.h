#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeOf.h"

#include <string_view>

/// A compact encoding of one value that needs no schema to be read. Every failure throws BinaryJSON::Error.
///
/// It takes primitives, enumerations, std::string, std::array, lists, maps with simple keys, classes that list their
/// fields (see FieldList), and std::optional, std::shared_ptr or std::any of these; an empty one is null.
namespace BinaryJSON {

std::string Write(Source value);

template <class T>
std::string Write(const T& value) {
    return Write(Detail::SourceOf(value));
}

/// The result holds a value of that class, or nothing when null was stored.
std::any Read(const TypeInfo& type, std::string_view bytes);

/// A stored null throws, unless T can be empty.
template <class T>
T Read(std::string_view bytes) {
    std::any value = Read(TypeOf<T>(), bytes);
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if (!value.has_value() && !Nullable<T>) {
            throw Error("The stored value is null");
        }
        return value.has_value() ? std::any_cast<T>(std::move(value)) : T{};
    }
}

} // namespace BinaryJSON
