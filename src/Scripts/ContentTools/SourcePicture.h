#pragma once

#include "Engine/Files.h"
#include "Engine/Texture.h"

namespace Game::ContentTools {

/// Decodes by content, and allows the sizes that cameras make. A failure throws, naming the file.
inline std::shared_ptr<Engine::Texture> LoadSourcePicture(const std::string& file) {
    constexpr int kMaxSide = 16384;
    auto picture = Engine::Texture::Decode(Engine::Files::Read(file), kMaxSide);
    if (!picture) {
        throw std::runtime_error("Cannot decode " + file + ": it is no picture, or too large a one");
    }
    return picture;
}

} // namespace Game::ContentTools
