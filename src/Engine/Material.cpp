/*
 * Stores named property values and announces every change through the one private Set, which From
 * also uses.
 */
#include "Engine/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::From(const Value& record) {
    auto material = std::make_shared<Material>();
    for (const auto& [name, value] : std::get<Value::Record>(record.GetData())) {
        material->Set(name, value);
    }
    return material;
}

// Copies the values only; the listeners of OnChanged stay with the original.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>();
    copy->_properties = _properties;
    return copy;
}

void Material::Set(std::string_view name, const Value& value) {
    // Passes on the stored key, an owned string, because the event cannot take the view.
    const auto property = _properties.insert_or_assign(std::string(name), value).first;
    OnChanged(property->first, value);
}

} // namespace Engine
