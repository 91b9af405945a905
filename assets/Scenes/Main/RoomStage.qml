import QtQuick
import Stitchery.Engine
import "../../Controls"

// Where the current room stands: the space that the lobby and the room window leave free. It takes no touches.
Item {
    anchors { fill: parent; topMargin: Theme.lobbyHudHeight; bottomMargin: Theme.lobbyTabsHeight + Theme.roomControlsHeight }

    Attach { type: "RoomComponent"; property Item light: light }

    Rectangle {
        id: light
        objectName: "light"

        anchors { fill: parent; bottomMargin: -Theme.roomControlsHeight }
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cream }
            GradientStop { position: 0.45; color: Theme.peach }
            GradientStop { position: 1; color: Theme.lilac }
        }
    }
}
