import QtQuick
import Stitchery.Engine
import "../../Controls"

// A tab above a page. It is as wide as its text unless it is given a width.
Tappable {
    id: tab

    property alias text: label.text

    implicitWidth: label.implicitWidth + 64
    implicitHeight: Theme.touchTarget

    Attach {
        type: "TopNavigationView"
        property Item active: pill
        property Item text: label
        property color activeColor: Theme.white
        property color inactiveColor: Theme.muted
    }

    Rectangle {
        id: pill
        objectName: "active"

        anchors { fill: parent; topMargin: 10; bottomMargin: 10 }
        radius: height / 2
        color: Theme.rose
        visible: false
    }
    Label { id: label; anchors { centerIn: parent; verticalCenterOffset: 2 } lineHeight: 1; color: Theme.muted }
}
