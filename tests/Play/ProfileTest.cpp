/*
 * Opens the profile panel from the lobby, changes name and avatar, and compares the server, the
 * local profile and the shown pictures. Edits are gathered in the panel and reach the server with
 * its ok button, so the tests look at the server's values or call counts after that tap. A refused
 * name must hold back the avatar too.
 */
#include "Engine/Widgets/InputField.h"
#include "Play/LobbyTest.h"
#include "Scripts/Game/ServerSettings/Avatar.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Profile/ProfileView.h"

using namespace Engine;

namespace {

class ProfileTest : public LobbyTest {
public:
    ProfileTest() { Server.Player().SetName("Ann", 0); }

    void Open() {
        Tap("hud/profile");
        Wait(0.3);
    }

    void Rename(const std::string& name) {
        const InputField field(Find("profilePanel/name"));
        // A tap right of the centre puts the cursor behind the text, so that one backspace per
        // character clears the field before the new name is typed.
        TapAt(CenterOf(field) + Vector2{300, 0});
        Type(std::string(field.GetText().size(), '\b') + name);
    }

    // Counts among the cells that exist at the moment, so after scrolling the place is not the
    // avatar's id.
    void TapAvatar(int placeInView) { Tap(Cells("avatars/avatarCell").at(placeInView)); }
};

} // namespace

TEST_F(ProfileTest, ShowsTheStandingAndTheNextLevelsRewards) {
    Server.Player().SetLevel(4, 30);
    LaunchIntoLobby();
    Open();
    EXPECT_TRUE(FindText("30/250 XP"));
    EXPECT_TRUE(FindText("User Id: " + Server.Player().PlayerId()));
    EXPECT_EQ(FindAll("profilePanel/reward").size(), 3);
    EXPECT_FALSE(IsReachable(Find("dailyTab")));

    Tap("profilePanel/ok");
    // Sets a level far beyond the reward list, where the panel must open without any rewards.
    Profile().CurrentLevel = 10'000;
    Open();
    EXPECT_FALSE(Find("profilePanel/reward"));
}

TEST_F(ProfileTest, ARefusedNameKeepsThePanelOpenAndACorrectedOneIsSentWithTheAvatar) {
    LaunchIntoLobby();
    Open();
    TapAvatar(2);
    const Sprite chosen = Image(Find("chosenAvatar")).GetSprite();
    EXPECT_NE(Image(Find("hud/avatar")).GetSprite(), chosen);
    Rename("yarn.com");
    Tap("profilePanel/ok");
    EXPECT_TRUE(TextAppears("Please choose another name"));
    EXPECT_EQ(Server.Player().DisplayName(), "Ann");
    // The avatar was chosen before the refusal, yet the server still has the old one.
    EXPECT_EQ(Server.Player().Avatar(), "0");

    Rename("Cassandra");
    Tap("profilePanel/ok");
    EXPECT_FALSE(Find("profilePanel"));
    EXPECT_EQ(Server.Player().DisplayName(), "Cassandra");
    EXPECT_EQ(Server.Player().Avatar(), "2");
    EXPECT_EQ(Image(Find("hud/avatar")).GetSprite(), chosen);
    EXPECT_TRUE(WasReported("on_change_name"));
    EXPECT_TRUE(WasReported("on_change_avatar"));
}

TEST_F(ProfileTest, AnEmptyNameAndTheSameAvatarSendNothingButBlanksAreSent) {
    LaunchIntoLobby();
    std::vector<bool> states;
    Game::Windows::LobbyWingowNew::ProfileView::EventProfileStateChanged.Add(
        this, [&](bool isShown) { states.push_back(isShown); });
    Open();
    Rename("");
    TapAvatar(1);
    // Going back to the first avatar leaves no difference to send when ok is tapped.
    TapAvatar(0);
    Tap("profilePanel/ok");

    EXPECT_EQ(Server.CountOf("UpdateDisplayName") + Server.CountOf("UpdateAvatar"), 0);
    // One opening and one closing are reported, and the taps on avatars add nothing.
    EXPECT_EQ(states, (std::vector{true, false}));
    Open();
    EXPECT_EQ(InputField(Find("profilePanel/name")).GetText(), "Ann");
    TapAvatar(1);
    // The local profile follows the tap at once, before ok is tapped.
    EXPECT_EQ(Profile().AvatarId, 1);

    // Blanks are a name, though an odd one.
    Rename("   ");
    Tap("profilePanel/ok");
    EXPECT_EQ(Server.CountOf("UpdateDisplayName"), 1);
    EXPECT_EQ(Profile().PlayerName, "   ");
}

TEST_F(ProfileTest, TheLastAvatarOfTheListSurvivesARestart) {
    LaunchIntoLobby();
    Open();
    // The list is scrolled to its end and given time to settle, so that the last cell is the last
    // avatar.
    Wheel(CenterOf(Find("avatars")), -20);
    Wait(0.6);
    Tap(Cells("avatars/avatarCell").back());
    Tap("profilePanel/ok");
    // Gives the change a moment to go out before the next launch reads it from the server.
    Step(2);

    LaunchIntoLobby();
    EXPECT_EQ(Profile().AvatarId, Game::ServerSettings::kAvatarCount - 1);
}
