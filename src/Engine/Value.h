#pragma once

#include "Engine/Color.h"
#include "Engine/Sprite.h"
#include "Engine/Template.h"

#include <variant>

namespace Engine {

/// What passes between C++ and a template: the value of a field, a property or an argument.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;
    using Data =
        std::variant<std::monostate, bool, double, std::string, Color, Vector2, Object, Template, Sprite, List, Record>;

    Value() = default;
    Value(int number) : _data(static_cast<double>(number)) {}
    Value(float number) : _data(static_cast<double>(number)) {}

    template <class T>
        requires(!std::is_same_v<T, Value> && std::is_constructible_v<Data, T>)
    Value(T value) : _data(std::move(value)) {}

    const Data& GetData() const { return _data; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_data); }

    /// A member of a record; empty when it has none of that name.
    Value operator[](std::string_view member) const;

    /// An empty value gives T's default, and a value of another kind throws. Besides the kinds of Data, T may be any
    /// number, enumeration or widget, a Ref to a component of the object held, or a vector of these.
    template <class T>
    T As() const {
        T result{};
        if (!IsEmpty()) {
            Read(result);
        }
        return result;
    }

private:
    template <class T>
    const T& Held() const {
        if (const T* held = std::get_if<T>(&_data)) {
            return *held;
        }
        ThrowMismatch(typeid(T));
    }

    template <class T>
    void Read(T& out) const {
        if constexpr (std::is_base_of_v<Widget, T>) {
            out = T(Held<Object>());
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(static_cast<int>(Held<double>()));
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            out = static_cast<T>(Held<double>());
        } else {
            out = Held<T>();
        }
    }

    template <class T>
    void Read(Ref<T>& out) const {
        out = Held<Object>().GetComponent<T>();
        if (!out) {
            ThrowMismatch(typeid(T));
        }
    }

    template <class T>
    void Read(std::vector<T>& out) const {
        for (const Value& element : Held<List>()) {
            out.push_back(element.As<T>());
        }
    }

    void Read(Value& out) const { out = *this; }
    void Read(Sprite& out) const;

    [[noreturn]] static void ThrowMismatch(const std::type_info& wanted);

    Data _data;
};

} // namespace Engine
