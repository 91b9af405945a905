import QtQuick
import Stitchery.Engine
import "../Controls"

// The toast. It takes no touches.
Item {
    anchors.fill: parent

    Attach { type: "PanelView"; property string panelPriority: "Overlay" }
    Attach {
        type: "NotificationPanelView"
        property Item notificationText: message
        property Item content: bubble
        property Item fadeGroup: bubble
    }

    Rectangle {
        id: bubble
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 440 }
        width: message.contentWidth + 2 * 56
        height: message.height + 2 * 34
        radius: 56
        color: Theme.ink
        border { width: 4; color: Theme.cream }
        opacity: 0

        Label {
            id: message
            objectName: "message"
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            width: 820
            size: 40
        }
    }
}
