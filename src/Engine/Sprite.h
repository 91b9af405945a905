#pragma once

#include "Engine/Texture.h"

#include <optional>

namespace Engine {

/// A texture, or a region of one, to be shown. It keeps the texture alive.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}
    Sprite(std::shared_ptr<Texture> texture, RectInt region) : _texture(std::move(texture)), _region(region) {}

    /// What a template means by a picture: an emoji, or the URL of a picture file (SVG too). Loaded once.
    static Sprite FromSource(const std::string& source);

    explicit operator bool() const { return _texture != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    RectInt GetRegion() const { return _region.value_or(RectInt{0, 0, _texture->GetWidth(), _texture->GetHeight()}); }

private:
    std::shared_ptr<Texture> _texture;
    std::optional<RectInt> _region;
};

} // namespace Engine
