import QtQuick
import "../../Controls"

// The card under one player of a ranking. The game colours its face, outline and lower edge.
Item {
    readonly property alias face: face
    readonly property alias outline: outline
    readonly property alias shadow: shadow

    Rectangle { id: shadow; y: 8; width: parent.width; height: parent.height; radius: Theme.radius }
    Rectangle { id: outline; anchors.fill: parent; radius: Theme.radius }
    Rectangle { id: face; objectName: "face"; anchors { fill: parent; margins: 4 } radius: Theme.radius - 4 }
}
