import QtQuick
import Stitchery.Engine
import "../Controls"

Rectangle {
    // It also covers the strip that tall screens keep free below the UI.
    anchors { fill: parent; bottomMargin: -Theme.margin }
    color: Theme.cream

    Attach { type: "PanelView"; property string panelPriority: "Overlay" }
    Attach { type: "PreloaderWindowView" }

    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }

    Blocker {}
    Hoop { id: hoop; anchors { centerIn: parent; verticalCenterOffset: -120 } sewing: true }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: hoop.bottom; topMargin: 100 }
        width: 900
        text: qsTrId("preloader_caption")
        size: 52
    }
}
