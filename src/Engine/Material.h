#pragma once

#include "Engine/Value.h"

#include <map>

namespace Engine {

/// The values of a shader's named properties. The renderers that draw with it follow its changes.
class Material {
public:
    using Properties = std::map<std::string, Value, std::less<>>;

    /// A new material with the members of a template's record, such as `({ _Transparent: 0 })`.
    static std::shared_ptr<Material> From(const Value& record);

    std::shared_ptr<Material> Copy() const;

    const Properties& GetProperties() const { return _properties; }

    void SetFloat(std::string_view name, float number) { Set(name, number); }
    void SetColor(std::string_view name, Color color) { Set(name, color); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, Sprite(std::move(texture))); }

    /// How often a texture repeats across the quad. The shader reads it as the texture's name followed by "Tiling".
    void SetTextureScale(std::string_view name, Vector2 tiling) { Set(std::string(name) + "Tiling", tiling); }

    Event<const std::string&, const Value&> OnChanged;

private:
    void Set(std::string_view name, const Value& value);

    Properties _properties;
};

} // namespace Engine
