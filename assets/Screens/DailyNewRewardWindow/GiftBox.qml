import QtQuick
import "../../Controls"

// A wrapped box. As opened goes from 0 to 1, its lid flies off.
Item {
    id: box

    property color color: Theme.rose
    property color ribbon: Theme.gold
    property real opened: 0

    implicitWidth: 270
    implicitHeight: 310

    component Loop: Rectangle {
        y: -62
        width: 92
        height: 62
        radius: 31
        color: Qt.darker(box.ribbon, 1.25)
        border { width: 19; color: box.ribbon }
    }

    Card {
        id: body
        anchors { fill: parent; topMargin: 120; leftMargin: 18; rightMargin: 18 }
        radius: 24
        color: box.color

        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 52; height: parent.height; color: box.ribbon }

        Repeater {
            model: [[26, 46], [44, 122], [178, 56], [164, 128]]

            Stitch { required property var modelData; x: modelData[0]; y: modelData[1]; size: 30; color: Theme.cream }
        }
    }

    Item {
        id: lid
        x: 120 * box.opened
        y: 68 - 480 * box.opened
        width: box.width
        height: 64
        rotation: 50 * box.opened
        opacity: Math.min(1, 3 * (1 - box.opened))

        Loop { x: lid.width / 2 - width; rotation: 24 }
        Loop { x: lid.width / 2; rotation: -24 }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: -34; width: 48; height: 48; radius: 18; color: box.ribbon }
        Card { anchors.fill: parent; radius: 20; color: Qt.lighter(box.color, 1.08); edgeColor: body.edgeColor }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 60; height: parent.height; color: box.ribbon }
    }
}
