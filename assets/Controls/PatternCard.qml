import QtQuick
import Stitchery.Engine

// The look of a PatternCell: a framed picture with the painted cells over it, and a badge once it is complete.
// What belongs on the card takes bg as its parent. A grid shows many of these, so it is kept light.
Tappable {
    id: cell

    // For the fields of the same names.
    readonly property alias bg: bg
    readonly property alias preview: preview
    readonly property alias imgProgress: progress
    readonly property alias completeObject: badge
    readonly property alias loadingText: loading

    // The width of the frame around the picture.
    readonly property real inset: 24

    pressedScale: 1

    Item {
        id: bg

        width: cell.width
        height: cell.width

        // Unlike a Card's, this edge is drawn only where it shows.
        Rectangle { y: bg.height + Theme.edge - height; width: bg.width; height: 2 * radius; radius: Theme.radius; color: Theme.line }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.white }

        Rectangle {
            id: loading
            objectName: "loading"

            anchors.fill: preview
            color: Theme.lilac
            visible: false

            Label { anchors.centerIn: parent; text: qsTrId("loading"); size: Theme.smallText; color: Theme.muted }
        }
        Picture { id: preview; objectName: "preview"; anchors { fill: parent; margins: cell.inset } visible: false }
        Picture { id: progress; objectName: "progress"; anchors.fill: preview; visible: false }
        Picture {
            id: badge
            objectName: "complete"

            x: bg.width - width - 8
            y: 8
            z: 1
            width: 84
            height: 84
            source: Qt.resolvedUrl("Art/complete.svg")
            visible: false
        }
    }
}
