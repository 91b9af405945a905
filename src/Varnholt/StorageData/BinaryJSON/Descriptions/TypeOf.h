/*
 * Turns a C++ class into the TypeInfo that the serializers work from, choosing its kind at compile
 * time and filling in functions that reach values through untyped addresses. TypeOf makes the
 * description with Describe and registers it. Describe hands optionals and shared pointers to
 * DescribeNullable, containers to DescribeCollection, and a class of one's own to the
 * DescribeFields function of its namespace. The classes of fields and elements are described
 * later, when something asks for them.
 */
#pragma once

#include "Varnholt/StorageData/BinaryJSON/Descriptions/Primitive.h"
#include "Varnholt/StorageData/BinaryJSON/Descriptions/TypeDescription.h"

#include <array>
#include <memory>
#include <optional>

namespace BinaryJSON {

// Declared ahead because FieldList and the helpers below name it, while its body needs Describe.
template <class T>
const TypeInfo& TypeOf();

/// A class is stored as an object once a function in its namespace lists its public fields, in the order declared:
///     inline void DescribeFields(BinaryJSON::FieldList<Book>& fields) { fields.Add("Id", &Book::Id); }
template <class T>
class FieldList {
public:
    explicit FieldList(std::vector<FieldInfo>& fields) : _fields(fields) {}

    // Stores the address of TypeOf<Field> without calling it. A class that holds a list of itself
    // would otherwise enter TypeOf again while its own static is still being made, which C++
    // leaves undefined. Owner may be a base of T, since a pointer to an inherited member names the
    // base.
    template <class Field, class Owner>
    void Add(std::string name, Field Owner::* member) {
        _fields.push_back({std::move(name), &TypeOf<Field>, [member](const void* object) -> const void* {
                               return &(static_cast<const T*>(object)->*member);
                           }});
    }

private:
    std::vector<FieldInfo>& _fields;
};

// A class without value_type or element_type merely fails that half of the test.
template <class T>
concept Nullable = std::is_same_v<T, std::optional<typename T::value_type>> ||
                   std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

namespace Detail {

template <class T>
concept Array = std::is_same_v<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

// std::string passes this test too, so Describe has to check for strings first.
template <class T>
concept List = requires(T list) { list.push_back(list[0]); };

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

template <class T>
constexpr BinaryValue GetCodeByPrimitiveType() {
    if constexpr (std::is_enum_v<T>) {
        return GetCodeByPrimitiveType<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return BinaryValue::STRING;
    } else {
        // Only the type matters here: a default T is put into a Primitive to learn its tag. A T
        // that Primitive cannot hold does not compile.
        return CodeOf(Primitive(std::in_place_type<T>));
    }
}

// Borrows the value, which must outlive the result.
template <class T>
Source SourceOf(const T& value) {
    return {&TypeOf<T>(), &value};
}

template <class T>
Target TargetOf(T& value) {
    return {&TypeOf<T>(), &value};
}

template <Nullable T>
void DescribeNullable(TypeInfo& info) {
    using Held = std::remove_reference_t<decltype(*std::declval<T>())>;
    // Takes off one layer at a time: an optional inside an optional yields a Source that is itself
    // nullable.
    info.Unwrap = [](const void* address) {
        const T& nullable = *static_cast<const T*>(address);
        return nullable ? SourceOf(*nullable) : Source{};
    };
    info.Engage = [](void* address) {
        if constexpr (std::is_same_v<T, std::shared_ptr<Held>>) {
            // The pointer is replaced, not the object behind it, so other owners of the old object
            // keep it unchanged.
            return TargetOf(*(*static_cast<T*>(address) = std::make_shared<Held>()));
        } else {
            return TargetOf(static_cast<T*>(address)->emplace());
        }
    };
}

template <class T>
void AddTo(void* address, std::size_t index, const TypeInfo::Filler& fill) {
    T& collection = *static_cast<T*>(address);
    if constexpr (Dictionary<T>) {
        // Filled apart and then inserted, since a key cannot be changed once it is in the map. For
        // a key already present, insert changes nothing and reports false.
        std::pair<typename T::key_type, typename T::mapped_type> entry{};
        fill(TargetOf(entry.first), TargetOf(entry.second));
        if (!collection.insert(std::move(entry)).second) {
            throw Error("A dictionary key is repeated");
        }
    } else if constexpr (Array<T>) {
        fill({}, TargetOf(collection.at(index)));
    } else {
        // Built apart because an element of vector<bool> has no address to fill through.
        typename T::value_type element{};
        fill({}, TargetOf(element));
        collection.push_back(std::move(element));
    }
}

template <class T>
void DescribeCollection(TypeInfo& info) {
    info.Kind = Dictionary<T> ? TypeValue::Dictionary : Array<T> ? TypeValue::Array : TypeValue::List;
    if constexpr (Dictionary<T>) {
        info.Code = GetCodeByPrimitiveType<typename T::key_type>();
    }
    info.Count = [](const void* address) { return static_cast<const T*>(address)->size(); };
    info.ForEach = [](const void* address, const TypeInfo::Visitor& visit) {
        // vector<bool> yields its elements by value, and the const reference keeps such a
        // temporary alive during the visit.
        for (const typename T::value_type& entry : *static_cast<const T*>(address)) {
            if constexpr (Dictionary<T>) {
                visit(SourceOf(entry.first), SourceOf(entry.second));
            } else {
                visit({}, SourceOf(entry));
            }
        }
    };
    info.Add = &AddTo<T>;
}

template <class T>
TypeInfo Describe() {
    TypeInfo info{.Type = typeid(T)};
    info.Reset = [](void* address) { *static_cast<T*>(address) = T{}; };
    if constexpr (std::is_same_v<T, std::any>) {
        // The holder is itself the std::any that is wanted, so it is returned as it stands, and
        // AddressIn stays null.
        info.EmplaceIn = [](std::any& holder) -> void* { return &holder; };
    } else {
        info.EmplaceIn = [](std::any& holder) -> void* { return &holder.emplace<T>(); };
        info.AddressIn = [](const std::any& holder) -> const void* { return std::any_cast<T>(&holder); };
    }

    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Decimal>) {
        info.Kind = TypeValue::Primitive;
        info.Code = GetCodeByPrimitiveType<T>();
    } else if constexpr (std::is_enum_v<T>) {
        info.Kind = TypeValue::Enum;
        info.Code = GetCodeByPrimitiveType<T>();
        info.EnumUnderlyingType = &TypeOf<std::underlying_type_t<T>>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.Kind = TypeValue::String;
        info.Code = GetCodeByPrimitiveType<T>();
    } else if constexpr (Nullable<T>) {
        DescribeNullable<T>(info);
    } else if constexpr (Array<T> || List<T> || Dictionary<T>) {
        DescribeCollection<T>(info);
    } else if constexpr (std::is_same_v<T, std::any>) {
        info.Kind = TypeValue::Object;
    } else if constexpr (!std::is_null_pointer_v<T>) {
        // std::nullptr_t matches no branch and keeps the kind Null. Any other class that gets this
        // far needs a DescribeFields, or it does not compile.
        info.Kind = TypeValue::Object;
        FieldList<T> fields(info.Fields);
        DescribeFields(fields);
    }
    return info;
}

} // namespace Detail

/// The description of a class, made on first use. Any thread may ask.
template <class T>
const TypeInfo& TypeOf() {
    // The static is made once even when threads race for it; the others wait.
    static const TypeInfo& info = TypeDescription::Add(Detail::Describe<T>());
    return info;
}

} // namespace BinaryJSON
