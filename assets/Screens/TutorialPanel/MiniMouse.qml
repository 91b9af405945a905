import QtQuick
import "../../Controls"

// A mouse in the slide's corner, to show what the hand does on a desktop.
Rectangle {
    id: mouse

    property bool down
    property bool scrolling
    // How far the wheel has turned, in ridges.
    property real turn

    x: parent.width - width - 36
    y: 36
    width: 150
    height: 220
    radius: width / 2
    color: Theme.white

    // The left button.
    Item {
        width: mouse.width / 2
        height: 104
        clip: true
        visible: mouse.down

        Rectangle { width: mouse.width; height: mouse.height; radius: mouse.radius; color: Theme.violet }
    }

    Rectangle { y: 100; width: parent.width; height: 8; color: Theme.ink }
    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 8; height: 104; color: Theme.ink }
    Rectangle { anchors.fill: parent; radius: parent.radius; color: "transparent"; border { width: 8; color: Theme.ink } }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 38
        height: 66
        radius: width / 2
        color: mouse.scrolling ? Theme.rose : Theme.ink
        scale: mouse.scrolling ? 1.25 : 1

        Repeater {
            model: 3

            Rectangle {
                required property int index
                x: 9
                y: 52 - (index + mouse.turn % 1) * 14
                width: 20
                height: 5
                color: Theme.white
            }
        }
    }
}
