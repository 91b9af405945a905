/*
 * Pictures the lobby from its top down to the collapsed state, with one finished and one partly
 * painted pattern. Progress is stored between two launches, so the second lobby is built with it.
 */
#include "Engine/Screen.h"
#include "Support/StoredProgress.h"
#include "Tour/Tour.h"

TEST_P(Tour, Lobby) {
    Server.Player().SetLevel(4, 120);
    LaunchIntoLobby(Setting());
    Support::StoreProgress(*this, 101, 100);
    Support::StoreProgress(*this, 102, 45);
    LaunchIntoLobby(Setting());
    Snap("LobbyNewWindow");

    const Engine::Vector2 middle = Engine::Screen::Size() * 0.5f;
    Wheel(CenterOf(Find("carousel")), -1);
    Wait(0.5);
    Wheel(middle, -1);
    Snap("LobbyNewWindow-scrolled");

    Wheel(middle, -3);
    Wait(0.5);
    Drag(middle + Engine::Vector2{300, 0}, middle - Engine::Vector2{300, 0});
    Snap("LobbyNewWindow-collapsed", 1);
}
