import QtQuick
import Stitchery.Engine
import "../../Controls"

// The player's standing. It is opaque, because the catalogue's header slides away beneath it.
Rectangle {
    id: hud

    readonly property alias profileButton: profile
    readonly property alias avatarIcon: avatar
    readonly property alias level: level
    readonly property alias levelBar: bar
    readonly property alias coins: coins
    readonly property alias energy: energy
    readonly property alias settingsButton: settings

    height: Theme.lobbyHudHeight
    color: Theme.cream

    Blocker {}

    Tappable {
        id: profile
        objectName: "profile"

        x: 44
        y: 24
        width: 336
        height: 112

        Card { width: 112; height: 112; radius: 56; edge: 8; color: Theme.peach; edgeColor: "#f0c99c" }
        Emoji { id: avatar; objectName: "avatar"; x: 6; y: 6; size: 100 }
        Row {
            x: 132
            y: 14
            spacing: 10

            Label { text: qsTrId("lobby_level"); size: 34; lineHeight: 1 }
            Label { id: level; objectName: "level"; size: 34; lineHeight: 1 }
        }
        ProgressBar { id: bar; objectName: "levelBar"; x: 132; y: 68; width: 200; height: 26; fillColor: Theme.violet }
    }

    Row {
        anchors { right: parent.right; rightMargin: 44 }
        y: 32
        spacing: 22

        Counter { id: coins; objectName: "shop"; y: 6; width: 256; icon: Icons.coin; interactable: true }
        Counter { id: energy; objectName: "energy"; y: 6; width: 200; icon: Icons.energy; interactable: true }
        RoundButton { id: settings; objectName: "settings"; icon: Icons.settings }
    }
}
