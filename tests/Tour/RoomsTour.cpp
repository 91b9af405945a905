/*
 * Pictures every room empty and full, going through them in the order of the templates. Only the
 * first room also shows an item being revealed and the reward panel, which keeps the number of
 * pictures down.
 */
#include "Tour/Tour.h"

using Game::ServerSettings::kRoomTemplates;

TEST_P(Tour, Rooms) {
    Server.Player().SetBalance("EN", 150);
    LaunchIntoLobby(Setting());
    Tap("roomTab");
    Snap("RoomWindow");

    for (const auto& [key, itemCount] : kRoomTemplates) {
        const bool isFirst = &key == &kRoomTemplates.front().Key;
        Snap(std::string("RoomWindow-") + key + "-empty");
        // Starts at 1, so a room with an ItemCount of 6 takes five taps.
        for (int revealed = 1; revealed < itemCount; ++revealed) {
            Tap("RoomWindow/use");
            if (isFirst && revealed == 1) {
                Snap("RoomWindow-reveal", 0.3);
            }
        }
        if (isFirst) {
            Snap("RoomRewardPanel", 0.7);
        }
        Tap("RoomRewardPanel/claim");
        Snap(std::string("RoomWindow-") + key + "-full", 0.9);
        // Leaves the full room, so the next round begins with an empty one.
        Tap("RoomWindow/use");
    }
}
