#pragma once

#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Support/GameTest.h"
#include "Support/Painter.h"

namespace Support {

/// Goes from the lobby towards a game on a picture of the test's own, whose pixels are the cells, as the lobby does:
/// with the preloader open. A pattern that was started before goes on from its records. Returns at once.
inline std::shared_ptr<Painter::GameData> BeginPattern(GameTest& test, int patternId,
                                                       const std::shared_ptr<Engine::Texture>& picture) {
    Game::Managers::ProgressComponent& patterns = *GameTest::Locator().ProgressComponent;
    std::shared_ptr<Painter::GameData> game = test.Await(patterns.GetGameData(patternId));
    if (!game) {
        game = test.Await(patterns.CreateData(patternId, picture));
    }
    game->TargetTexture = picture;
    GameTest::Service<Varnholt::DataHolder::DataHolderManager>().SetData(game);
    GameTest::Windows().OpenPanel(Game::Windows::WindowId::PreloaderWindow);
    GameTest::Flow().UpdateStateFrom(GameTest::StateType::LobbyState);
    return game;
}

/// As BeginPattern, and returns when the pattern takes paint.
inline std::shared_ptr<Painter::GameData> StartPattern(GameTest& test, int patternId,
                                                       const std::shared_ptr<Engine::Texture>& picture) {
    std::shared_ptr<Painter::GameData> game = BeginPattern(test, patternId, picture);
    if (!test.WaitUntil([&] { return test.Find("field") && !test.Find("PreloaderWindow"); })) {
        throw std::runtime_error("The game did not start");
    }
    return game;
}

} // namespace Support
