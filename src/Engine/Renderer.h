#pragma once

#include "Engine/Component.h"
#include "Engine/Material.h"

namespace Engine {

/// Makes the ShaderEffect that it is attached to draw with a material. Each property of the material is the item's
/// property of the same name; a texture's property holds an item with a sprite, such as a Picture.
class Renderer : public Component {
public:
    /// At first the optional field `material`.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

private:
    void Bind(Fields& fields) override;
    void Show(const std::string& name, const Value& value);

    std::shared_ptr<Material> _material = std::make_shared<Material>();
};

} // namespace Engine
