#pragma once

#include "Engine/Task.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/QuantizeHelper.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Scripts/Game/Windows/WindowId.h"

namespace Game::Windows::LobbyWingowNew {

/// Leads from the lobby, or from a window over it, into a game. Of all starters together one start or import runs at a
/// time; a request made meanwhile is ignored. A failure ends in a toast and leaves the screens as they were.
///
/// The work belongs to the scene, so a starter must last as long: keep it in a controller.
class PatternStarter {
public:
    /// Decides how a picture becomes a pattern, and which window makes way for the game.
    enum class Origin { Lobby, Mystery, Books };

    explicit PatternStarter(Origin origin) : _origin(origin) {}

    /// False while a request would be ignored. Ask before charging for a pattern.
    static bool CanStart();

    /// Starts or continues the pattern, or shows it if it is complete.
    void Start(int patternId);

    /// Lets the player pick a photo, and starts a new pattern made from it.
    void Import();

private:
    using GameData = GameWindow::Data::GameData;

    static void RunAlone(Engine::Task<> work, const char* failureTerm);

    Engine::Task<> PrepareGame(int patternId);
    Engine::Task<> PrepareImport();
    Engine::Task<> RunGameState(std::shared_ptr<GameData> game) const;
    /// Throws when the picture cannot become a pattern.
    std::shared_ptr<Engine::Texture> ToPatternPicture(int patternId, const std::shared_ptr<Engine::Texture>& picture);

    const Origin _origin;
    ImageQuantization::Common::QuantizeHelper _quantizeHelper;
};

} // namespace Game::Windows::LobbyWingowNew
