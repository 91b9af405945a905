/*
 * Pictures the game window while a daily pattern is being painted, once in each of its nine
 * styles, and then with a mystery pattern. The shipped picture is handed to the painter, so the
 * test can choose cells by position.
 */
#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/Screen.h"
#include "Support/StartPattern.h"
#include "Tour/Tour.h"

using namespace Engine;

static std::shared_ptr<Texture> ShippedPicture(int patternId) {
    return Texture::Decode(
        Files::Read(Application::SharedDataPath("content/images/" + std::to_string(patternId) + ".png")));
}

TEST_P(Tour, Game) {
    constexpr int kDaily = Game::Constants::AppConstants::kFirstDailyId + 1;
    constexpr int kMystery = Game::Constants::AppConstants::kMysteryStartPatternId;
    Server.Player().SetLevel(3);
    LaunchIntoLobby(Setting());

    Support::Painter player(*this, *Support::StartPattern(*this, kDaily, ShippedPicture(kDaily)));
    for (const Vector2Int cell : {Vector2Int{50, 62}, {62, 72}}) {
        Tap("bomb");
        player.TapCell(cell);
    }
    player.PaintCell({72, 64});
    Tap("bomb");
    Wheel(Screen::Size() * 0.5f, -3);
    // The third bomb has been tapped but not used, so it is still selected in this picture.
    Snap("GameWindow");

    Tap("styles");
    Snap("GameWindow-styles");
    for (int step = 1; step <= 9; ++step) {
        // Runs through styles 1 to 8 and ends with 0, since 9 % 9 is 0.
        const std::string style = "style" + std::to_string(step % 9);
        Tap(style + "/use");
        Tap("stylePanel/close");
        Snap("GameWindow-" + style, 0);
        Tap("styles");
        Wait(0.3);
    }
    Tap("stylePanel/close");
    Tap("GameWindow/back");
    WaitForState(StateType::LobbyState);

    Support::StartPattern(*this, kMystery, ShippedPicture(kMystery));
    Snap("GameWindow-mystery");
}
