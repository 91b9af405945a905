#pragma once

#include "Engine/Component.h"
#include "Engine/Future.h"
#include "PixelArtCore/Scripts/Data/GameData.h"

#include <unordered_map>

namespace Game::Managers {

/// Creates, loads, caches and removes the records of the patterns. Everyone who asks for a pattern shares one record,
/// so what is painted in a game is what the lobby sees.
class ProgressComponent : public Engine::Component {
public:
    using GameData = Windows::GameWindow::Data::GameData;

    /// Null for a pattern that was never started. Fails when its records are damaged, and leaves them as they are.
    Engine::Future<std::shared_ptr<GameData>> GetGameData(int patternId);

    /// Starts a pattern afresh from a picture whose pixels are its cells.
    Engine::Future<std::shared_ptr<GameData>> CreateData(int patternId, std::shared_ptr<const Engine::Texture> picture);

    /// Changes the cached record only; FileUtil saves it.
    void UpdateProgress(int patternId, std::shared_ptr<PixelArtCore::Data::ProgressData> progress);

    /// Deletes the pattern's records before it returns. A downloaded picture stays, an imported one goes.
    void RemoveItem(int patternId);

    /// Set by RemoveItem, and reset by the page that lists the player's works.
    bool Cleared = false;
    Engine::Event<> OnClearClick;

private:
    Engine::Task<std::shared_ptr<GameData>> Load(int patternId);
    Engine::Task<std::shared_ptr<GameData>> Create(int patternId, std::shared_ptr<const Engine::Texture> picture);

    std::unordered_map<int, std::shared_ptr<GameData>> _progressItemData;
    /// How often each pattern was removed, so that work which began before a removal does not bring it back.
    std::unordered_map<int, int> _removals;
};

} // namespace Game::Managers
