/*
 * Mirrors a material's properties onto the object: all of them when the material is set, then each
 * one as the material reports a change.
 */
#include "Engine/Renderer.h"

#include "Engine/Widgets/Image.h"

namespace Engine {

static const bool kRegistered = RegisterComponent<Renderer>("Renderer");

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Must come before the pointer is replaced, or the old material would go on changing this
    // object.
    _material->OnChanged.Remove(this, &Renderer::Show);
    _material = std::move(material);
    _material->OnChanged.Add(this, &Renderer::Show);
    for (const auto& [name, value] : _material->GetProperties()) {
        Show(name, value);
    }
}

void Renderer::Bind(Fields& fields) {
    if (Value record; fields.GetOptional("material", record)) {
        SetMaterial(Material::From(record));
    }
}

void Renderer::Show(const std::string& name, const Value& value) {
    // A sprite goes to the image that the property holds; the property itself stays as it is.
    if (const auto* texture = std::get_if<Sprite>(&value.GetData())) {
        GetObject().Get(name.c_str()).As<Image>().SetSprite(*texture);
    } else {
        GetObject().Set(name.c_str(), value);
    }
}

} // namespace Engine
