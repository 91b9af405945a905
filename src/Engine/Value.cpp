/*
 * Looks up record members, and reads sprites from either a Sprite or a source string.
 */
#include "Engine/Value.h"

#include "Engine/TypeName.h"

namespace Engine {

Value Value::operator[](std::string_view member) const {
    // Throws when this value is not a record, and an empty value is none.
    for (const auto& [name, value] : Held<Record>()) {
        if (name == member) {
            return value;
        }
    }
    return {};
}

void Value::Read(Sprite& out) const {
    const auto* source = std::get_if<std::string>(&_data);
    out = source ? Sprite::FromSource(*source) : Held<Sprite>();
}

void Value::ThrowMismatch(const std::type_info& wanted) {
    throw std::runtime_error("holds no " + TypeName(wanted));
}

} // namespace Engine
