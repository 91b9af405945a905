import QtQuick
import Stitchery.Engine
import "../Controls"

Item {
    anchors.fill: parent

    Attach { type: "PanelView"; property string panelPriority: "Hud" }
    Attach { type: "PendingPanelView"; property Item pendingIcon: spinner }

    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }

    Blocker {}
    Shade {}

    Card {
        anchors.centerIn: parent
        width: 440
        height: 400
        radius: Theme.dialogRadius
        color: Theme.cream

        Spinner { id: spinner; objectName: "spinner"; anchors.horizontalCenter: parent.horizontalCenter; y: 56; size: 200 }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 296
            width: parent.width - 2 * Theme.gap
            singleLine: true
            text: qsTrId("pending_caption")
        }
    }
}
