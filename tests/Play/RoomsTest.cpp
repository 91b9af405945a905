/*
 * Plays through furnishing the rooms: energy is spent to reveal items, a finished room pays a
 * reward, and the next room follows. Progress is kept on the server as rooms_data, which the tests
 * either prepare before the launch or compare afterwards. Since OpenRoom launches the game anew,
 * calling it again inside a test checks that the state was saved. The rest covers lost saves,
 * interrupted animations and how the room shares the lobby with popups, tabs and the profile.
 */
#include "Engine/Template.h"
#include "Engine/Tween.h"
#include "Engine/Widgets/Slider.h"
#include "Play/LobbyTest.h"
#include "Scripts/Room/RoomView.h"
#include "Support/StoredRooms.h"

using namespace Engine;
using Game::ServerSettings::kRoomTemplates;
using Support::StoredRooms;

namespace {

constexpr char kUse[] = "RoomWindow/use";

class RoomsTest : public LobbyTest {
public:
    // Starts the game each time, so a second call acts as a restart against the same server.
    void OpenRoom() {
        LaunchIntoLobby();
        Tap("roomTab");
        ASSERT_TRUE(Appears("RoomWindow"));
    }

    void OpenRoom(int roomId, int revealed) {
        // The stored state has to be in place before the launch, which reads it.
        Server.Player().SetUserData("rooms_data", StoredRooms(roomId, revealed));
        OpenRoom();
    }

    std::vector<Object> ItemsOf(const std::string& room) const {
        return Find(room).GetComponent<Game::RoomView>()->GetItems();
    }

    // Counts items at a scale of exactly 1. An item that is hidden or still growing does not
    // count, so tests wait for the animation first.
    int CountGrown(const std::string& room) const {
        return static_cast<int>(std::ranges::count(ItemsOf(room), 1.f, &Object::GetScale));
    }

    float Progress() const { return Slider(Find("RoomWindow/progress")).GetValue(); }

    [[nodiscard]] bool RewardPanelCloses() {
        return WaitUntil([&] { return !Find("RoomRewardPanel"); });
    }
};

TEST_F(RoomsTest, EveryRoomHasAsManyItemsAsItsKeySaysAndDrawsThemAll) {
    Launch();
    for (const auto& room : kRoomTemplates) {
        const std::string key = room.Key;
        SCOPED_TRACE(key);
        const Object instance = Template::Find(key).Instantiate();
        // The number after the last underscore is the item count: "Living_Room_27" gives 27,
        // although its name has two underscores.
        EXPECT_EQ(std::ssize(ItemsOf(key)), std::stoi(key.substr(key.rfind('_') + 1)));
        EXPECT_EQ(std::ssize(ItemsOf(key)), room.ItemCount);
        // In a fresh instance no item is shown until Init is called.
        EXPECT_EQ(CountGrown(key), 0);

        // A fault in the art is a QML warning, which fails the test.
        instance.GetComponent<Game::RoomView>()->Init(room.ItemCount - 1);
        Step(2);
        instance.Destroy();
    }
}

TEST_F(RoomsTest, EachEnergyRevealsOneItemUntilNoneIsLeft) {
    OpenRoom();
    EXPECT_EQ(Progress(), 0);
    // Just looking at the room must not write anything to the server.
    EXPECT_EQ(Server.Player().UserData("rooms_data"), "");

    // The player has energy for three items, so the fourth tap brings up the hint and reveals
    // nothing.
    for (int tap = 0; tap < 4; ++tap) {
        Tap(kUse);
    }
    EXPECT_TRUE(Appears("EnergyHintWindow"));
    Tap("EnergyHintWindow/close");
    Wait(0.5);

    EXPECT_EQ(CountGrown("Bedroom_31"), 3);
    // The bar counts one step fewer than the room has items: 31 items make 30 steps. Three of them
    // fill a tenth.
    EXPECT_FLOAT_EQ(Progress(), 3.f / 30);
    ExpectBalances(150, 0);
    EXPECT_TRUE(WasReported("on_room_upgrade"));
    EXPECT_EQ(Server.Player().UserData("rooms_data"),
              R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":3,"Completed":false}]})");

    OpenRoom();
    EXPECT_EQ(CountGrown("Bedroom_31"), 3);
    ExpectBalances(150, 0);
}

TEST_F(RoomsTest, AFurnishedRoomPaysOnceAndLeadsToTheNext) {
    // Two steps short of the 30 that finish the first room.
    OpenRoom(0, 28);
    Tap(kUse);
    Tap(kUse);
    ASSERT_TRUE(Appears("RoomRewardPanel"));
    EXPECT_FALSE(IsReachable(Find("catalogTab")));
    EXPECT_TRUE(WasReported("on_room_completed"));
    // The next room is already saved while the reward still waits to be claimed.
    EXPECT_EQ(Server.Player().UserData("rooms_data"), StoredRooms(1, 0));

    Wait(0.3);
    // Holding the answer makes the second tap fall into the time when the first claim is still
    // under way. It must not send another request.
    Server.Hold("ClaimProgressRewardsHandler");
    const Vector2 claim = CenterOf(Find("RoomRewardPanel/claim"));
    TapAt(claim);
    TapAt(claim);
    Server.Restore("ClaimProgressRewardsHandler");
    ASSERT_TRUE(RewardPanelCloses());
    EXPECT_EQ(Server.CountOf("ClaimProgressRewardsHandler"), 1);
    // The first balance rises by the reward, from 150 to 250. The second is the energy, 3 - 2 = 1.
    ExpectBalances(250, 1);

    EXPECT_TRUE(FindText("Next"));
    // After the reward the same button leads to the next room and spends no energy; the tap below
    // reveals its first item.
    Tap(kUse);
    ASSERT_TRUE(Appears("Living_Room_27"));
    EXPECT_FALSE(Find("Bedroom_31"));
    EXPECT_EQ(Progress(), 0);
    EXPECT_TRUE(FindText("Add an item"));
    Tap(kUse);

    OpenRoom();
    EXPECT_EQ(CountGrown("Living_Room_27"), 1);
    EXPECT_EQ(Server.Player().UserData("rooms_data"), StoredRooms(1, 1));
    ExpectBalances(250, 0);
}

TEST_F(RoomsTest, TheLastRoomStaysAndAWatchedVideoDoublesItsReward) {
    // Room 5 is the last, and one step is missing: 18 items make 17 steps.
    OpenRoom(5, 16);
    Tap(kUse);
    Tap("RoomRewardPanel/claimForVideo");
    Tap("RewardedVideo/close");
    Tap("RoomRewardPanel/claimForVideo");
    ASSERT_TRUE(RewardPanelCloses());
    // The video that was closed early pays nothing, and the finished one doubles 100 to 200: 150 +
    // 200 = 350.
    ExpectBalances(350, 2);
    EXPECT_EQ(Server.Player().UserData("rooms_data"), StoredRooms(5, 17));

    OpenRoom();
    EXPECT_EQ(CountGrown("Childrens_Room_18"), 17);
    // In a finished last room the button gives a message, spends no energy and pays no second
    // reward.
    Tap(kUse);
    EXPECT_TRUE(TextAppears("You have furnished every room!"));
    ExpectBalances(350, 2);
}

TEST_F(RoomsTest, TheRewardIsPaidAlsoWhenTheLastSaveWasLost) {
    OpenRoom(0, 29);
    AllowError("UpdateUserData");
    AllowError("no room reward is waiting");
    // The last reveal cannot be saved, so the server knows of no finished room and refuses the
    // claim. Both expected errors are allowed above.
    Server.Fail("UpdateUserData");
    Tap(kUse);
    Tap("RoomRewardPanel/claim");
    EXPECT_TRUE(Appears("NotificationPanel"));
    ExpectBalances(150, 2);

    Server.Restore("UpdateUserData");
    // Once saving works again, the same button on the same panel is enough to be paid.
    Tap("RoomRewardPanel/claim");
    ASSERT_TRUE(RewardPanelCloses());
    ExpectBalances(250, 2);
}

TEST_F(RoomsTest, AnItemReachesItsSizeWhenItsTweenIsKilled) {
    OpenRoom();
    Tap(kUse);
    Wait(0.1);
    // Makes sure that the item is still growing; otherwise killing the tweens would prove nothing.
    ASSERT_EQ(CountGrown("Bedroom_31"), 0);
    Tween::KillAll();
    Wait(0.5);
    EXPECT_EQ(CountGrown("Bedroom_31"), 1);
}

TEST_F(RoomsTest, TheLobbyStaysInUseAndATabClosesTheRoomAlsoAfterAPopup) {
    OpenRoom();
    Wait(0.2);
    EXPECT_FALSE(Find("darkening"));

    // Each popup darkens the lobby while it is open. After it closes, the darkening must be gone
    // and the room's button within reach.
    for (const auto& [button, popup] :
         {std::pair{"hud/energy", "ShopWindow"}, {"RoomWindow/info", "EnergyHintWindow"}}) {
        Tap(button);
        Tap(std::string(popup) + "/close");
        Wait(0.2);
        EXPECT_FALSE(Find("darkening"));
        EXPECT_TRUE(IsReachable(Find(kUse)));
    }

    Tap("catalogTab");
    Step();
    // Leaving by a tab removes the window, the room itself and its light.
    EXPECT_FALSE(Find("RoomWindow") || Find("Bedroom_31") || Find("room/light"));
    Tap("roomTab");
    EXPECT_TRUE(Appears("Bedroom_31"));
}

TEST_F(RoomsTest, TheRoomMakesWayForTheProfile) {
    OpenRoom();
    Tap("hud/profile");
    EXPECT_FALSE(Find(kUse) || Find("RoomWindow/info") || Find("Bedroom_31") || Find("room/light"));
    Tap("profilePanel/ok");
    EXPECT_TRUE(IsReachable(Find(kUse)) && Find("RoomWindow/progress") && Find("Bedroom_31"));

    Tap("catalogTab");
    Tap("hud/profile");
    Tap("profilePanel/ok");
    // The profile was opened from the catalog this time, so closing it must not bring the room
    // back.
    EXPECT_FALSE(Find("Bedroom_31"));
}

} // namespace
