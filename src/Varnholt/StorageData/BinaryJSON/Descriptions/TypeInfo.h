#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/BinaryValue.h"

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace BinaryJSON {

/// The kinds of class. Each has its serializer.
enum class TypeValue { Null, Primitive, Array, Object, String, List, Dictionary, Enum };

struct TypeInfo;

/// Descriptions name each other by function, because a class may contain its own kind.
using TypeRef = const TypeInfo& (*)();

/// A value to encode. One without a class is null.
struct Source {
    const TypeInfo* Type = nullptr;
    const void* Address = nullptr;
};

/// Where a decoded value goes. Without a class it is dropped.
struct Target {
    const TypeInfo* Type = nullptr;
    void* Address = nullptr;
};

struct FieldInfo {
    std::string Name;
    TypeRef Type = nullptr;
    std::function<const void*(const void* object)> AddressIn;
};

/// What the serializers know of a class, and how they reach into its values. TypeOf fills it in.
struct TypeInfo {
    using Visitor = std::function<void(Source key, Source value)>;
    using Filler = std::function<void(Target key, Target value)>;

    /// std::any, which stands for a value of whatever class.
    bool IsAny() const { return Type == typeid(std::any); }
    /// An optional or a shared_ptr. It has no kind of its own: it is stored as what it holds.
    bool IsNullable() const { return Unwrap != nullptr; }

    std::type_index Type = typeid(void);
    TypeValue Kind = TypeValue::Null;

    void (*Reset)(void* value) = nullptr;
    /// Puts a default value of this class into the holder.
    void* (*EmplaceIn)(std::any& holder) = nullptr;
    const void* (*AddressIn)(const std::any& holder) = nullptr;

    /// The tag of a primitive or a string, of an enumeration's underlying integer, or of a dictionary's keys.
    BinaryValue Code = BinaryValue::NULL_VALUE;
    TypeRef EnumUnderlyingType = nullptr;

    /// Of an object, in the order declared.
    std::vector<FieldInfo> Fields;

    // Of an array, a list or a dictionary. The first two have no keys.
    std::size_t (*Count)(const void* collection) = nullptr;
    void (*ForEach)(const void* collection, const Visitor& visit) = nullptr;
    void (*Add)(void* collection, std::size_t index, const Filler& fill) = nullptr;

    // Of a nullable.
    Source (*Unwrap)(const void* nullable) = nullptr;
    Target (*Engage)(void* nullable) = nullptr;
};

} // namespace BinaryJSON
