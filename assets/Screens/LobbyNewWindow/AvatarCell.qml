import QtQuick
import Stitchery.Engine
import "../../Controls"

Tappable {
    objectName: "avatarCell"
    width: 136
    height: 136
    pressedScale: 1
    clickSound: false

    Attach {
        type: "ProfileAvatarItem"
        property Item avatarIcon: icon
        property Item frame: frame
        property color defaultColor: Theme.line
        property color activeColor: Theme.rose
    }

    Rectangle { id: frame; anchors.fill: parent; radius: width / 2 }
    Rectangle { anchors { fill: parent; margins: 8 } radius: width / 2; color: Theme.white }
    Emoji { id: icon; anchors.centerIn: parent; size: 92 }
}
