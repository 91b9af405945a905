import QtQuick
import Stitchery.Engine
import "../../Controls"

// A small tag at the top edge with the two counters. A tap on it opens and closes the log.
Item {
    objectName: "devConsole"

    Rectangle {
        id: sheet
        objectName: "log"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height / 2
        color: Qt.alpha(Theme.ink, 0.94)
        visible: false

        Attach { type: "LogConsole"; property Item text: lines }

        Blocker {}

        Flickable {
            anchors { fill: parent; margins: 24; topMargin: 64 }
            contentHeight: lines.height
            clip: true
            onContentHeightChanged: if (!moving) contentY = Math.max(0, contentHeight - height)

            Label {
                id: lines
                objectName: "lines"
                width: parent.width
                color: Theme.cream
                size: 26
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    Tappable {
        objectName: "counters"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: counters.width + 48
        height: 40
        onClicked: sheet.visible = !sheet.visible

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.alpha(Theme.ink, 0.8)
        }

        Row {
            id: counters
            anchors.centerIn: parent
            spacing: 24

            Label {
                id: fps
                objectName: "fps"
                color: Theme.cream
                size: 24
                Attach { type: "FPSCounter"; property Item text: fps }
            }
            Label {
                id: memory
                objectName: "memory"
                color: Theme.cream
                size: 24
                Attach { type: "MemoryCounter"; property Item text: memory }
            }
        }
    }
}
