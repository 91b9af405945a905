#pragma once

#include "Engine/Component.h"
#include "Engine/Future.h"
#include "Engine/Texture.h"

#include <unordered_map>

namespace Game {

/// Hands out the picture of a pattern: from memory, from the pattern's folder, or by downloading it into that folder.
/// A picture stays valid for as long as someone holds it, also when the store clears its memory.
class ContentComponent : public Engine::Component {
public:
    static constexpr std::size_t MAX_TEXTURES_CACHE = 150;

    /// Null when no picture could be had. Fails when a downloaded one could not be stored.
    Engine::Future<std::shared_ptr<Engine::Texture>> GetTexture(int patternId);

    /// The first picture added for an id stays. One that finds the memory full is not kept, and starts the clearing.
    void AddTexture(int patternId, std::shared_ptr<Engine::Texture> picture);

    /// The picture's bytes. A failure is logged and gives nothing.
    static Engine::Future<std::optional<std::string>> DownloadTexture(int patternId);

    Engine::Event<> EventOnStartClearing;
    Engine::Event<> EventOnEndClearing;

private:
    Engine::Task<std::shared_ptr<Engine::Texture>> Fetch(int patternId);
    Engine::Task<> Clear();

    std::unordered_map<int, std::shared_ptr<Engine::Texture>> _content;
    /// What was added during the clearing, oldest first.
    std::vector<std::pair<int, std::shared_ptr<Engine::Texture>>> _textureCache;
    bool _isRemovingTextures = false;
};

} // namespace Game
