import QtQuick
import Stitchery.Engine
import "../../Controls"

// One colour of the palette. The code marks the current one by growing it to 1.15, and the ring follows.
Tappable {
    id: button

    readonly property bool selected: scale > 1

    signal chosen()

    objectName: "color"
    width: 128
    height: 128
    onSelectedChanged: if (selected) chosen()

    Attach {
        type: "PaletteColorView"
        property Item numberIcon: number
        property Item backgroundIcon: disc
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.tint(Theme.line, Qt.alpha(Theme.ink, Math.min(1, (button.scale - 1) / 0.15)))
    }
    Rectangle {
        id: disc
        anchors { fill: parent; margins: 5 + (button.scale - 1) * 24 }
        radius: width / 2
    }
    Picture { id: number; anchors { fill: parent; margins: 20 } }
}
