import QtQuick
import "../Controls"

// What the window holds whichever scene is loaded: the screen, scaled to fit, and the platform's dialogs over it.
Item {
    property real screenWidth: 1080
    readonly property color borderColor: Theme.ink
    readonly property string icon: Icons.logo
    readonly property Item stage: stage
    readonly property Item overlay: overlay
    readonly property Item limbo: limbo

    anchors.fill: parent

    Item {
        width: parent.screenWidth
        height: 1920
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        scale: Math.min(parent.width / width, parent.height / height)
        clip: true

        Item { id: stage; anchors.fill: parent }
        UiCanvas { id: overlay; match: parent.width < 1080 ? 0 : 1 }
    }

    Item { id: limbo; visible: false }
}
