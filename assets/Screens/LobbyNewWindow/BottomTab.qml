import QtQuick
import Stitchery.Engine
import "../../Controls"

Tappable {
    id: tab

    // A white picture, which takes the tab's colour.
    property alias icon: icon.source
    property alias text: label.text
    // A few characters on the icon.
    readonly property alias iconLabel: iconLabel

    width: parent.width / 4
    height: parent.height

    Attach {
        type: "BottomButton"
        property Item icon: icon
        property Item text: label
        property Item text2: iconLabel
        property Item button: tab
        property var fontColors: [Theme.rose, Theme.muted]
    }

    Picture {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        width: 80
        height: 80

        Label { id: iconLabel; y: 32; width: parent.width; height: 38; size: 30; singleLine: true }
    }
    Label { id: label; x: 8; y: 112; width: parent.width - 16; height: 40; size: 30; singleLine: true }
}
