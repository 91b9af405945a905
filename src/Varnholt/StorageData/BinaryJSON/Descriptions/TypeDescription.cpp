#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeDescription.h"

#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeOf.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/ArraySerialization.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/DictionarySerialization.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/EnumSerialization.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/NullSerialization.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/ObjectSerialization.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/PrimitiveSerialization.h"
#include "Varnholt/StorageData/BinaryJSON/Serializations/StringSerialization.h"

#include <mutex>
#include <unordered_map>

namespace BinaryJSON::TypeDescription {

namespace {

struct Registry {
    std::mutex Sync;
    std::unordered_map<std::type_index, TypeInfo> Types;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

/// By kind.
const std::array<const TypeSerialization*, 8>& Serializers() {
    static const NullSerialization null;
    static const PrimitiveSerialization primitive;
    static const ArraySerialization array;
    static const ObjectSerialization object;
    static const StringSerialization string;
    static const DictionarySerialization dictionary;
    static const EnumSerialization enumeration;
    static const std::array<const TypeSerialization*, 8> serializers{&null,   &primitive, &array,      &object,
                                                                     &string, &array,     &dictionary, &enumeration};
    return serializers;
}

/// The reader puts these into a std::any unasked, so they can always be written from one.
template <class... Primitives>
void AddBuiltInTypes(std::variant<Primitives...>) {
    (TypeOf<Primitives>(), ...);
    TypeOf<std::string>();
}

} // namespace

const TypeInfo& Add(TypeInfo info) {
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.Sync);
    const std::type_index type = info.Type;
    return registry.Types.try_emplace(type, std::move(info)).first->second;
}

Source Open(const std::any& holder) {
    if (!holder.has_value()) {
        return {};
    }
    AddBuiltInTypes(Primitive());

    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.Sync);
    const auto entry = registry.Types.find(holder.type());
    if (entry == registry.Types.end()) {
        throw Error("The value's class has not been described");
    }
    return {&entry->second, entry->second.AddressIn(holder)};
}

const TypeSerialization& SerializerFor(TypeValue kind) {
    return *Serializers()[static_cast<std::size_t>(kind)];
}

const TypeSerialization& SerializerFor(BinaryValue code) {
    for (const TypeSerialization* serializer : Serializers()) {
        if (serializer->AvailableTypeCode(code)) {
            return *serializer;
        }
    }
    throw Error("Unknown tag " + std::to_string(static_cast<int>(code)));
}

} // namespace BinaryJSON::TypeDescription
