import QtQuick
import "../../assets/Controls"
import "../../assets/Field"
import "../../assets/Screens/GameWindow"

// The camera and the game's own controls, without the rest of the game.
Rectangle {
    anchors.fill: parent
    color: Theme.cream

    FieldCamera { anchors.fill: parent }

    UiCanvas {
        objectName: "canvas"

        Colouring {
            objectName: "colouring"
            readonly property var styles: FieldArt.styles
        }
    }
}
