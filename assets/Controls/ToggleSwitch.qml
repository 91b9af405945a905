import QtQuick

Tappable {
    id: toggle

    property bool checked: false

    // For the player's changes only.
    signal toggled()

    implicitWidth: 150
    implicitHeight: 84

    onClicked: {
        checked = !checked
        toggled()
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.checked ? Theme.green : Theme.disabled

        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Rectangle {
        x: toggle.checked ? toggle.width - width - y : y
        y: 9
        width: toggle.height - 2 * y
        height: width
        radius: width / 2
        color: Theme.white

        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
}
