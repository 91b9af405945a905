import QtQuick
import "../../Controls"

// A medal on its ribbon: gold, silver or bronze after the number it bears. All of it scales with size, the disc's width.
Item {
    id: medal

    property real size: 80
    property alias text: label.text
    readonly property alias label: label
    readonly property color metal: ({ "1": Theme.gold, "2": Theme.silver, "3": Theme.bronze })[text] ?? Theme.lilac

    implicitWidth: size
    implicitHeight: size * 1.25

    component Ribbon: Rectangle {
        property real side

        x: (parent.width - width) / 2 + side * parent.width * 0.2
        y: parent.width * 0.5
        width: parent.width * 0.32
        height: parent.width * 0.72
        radius: width * 0.2
        rotation: side * -18
        antialiasing: true
    }

    Ribbon { side: -1; color: Theme.rose }
    Ribbon { side: 1; color: Theme.edgeOf(Theme.rose) }

    Rectangle {
        width: medal.size
        height: width
        radius: width / 2
        color: Qt.lighter(medal.metal, 1.12)
        border { width: medal.size * 0.09; color: Qt.darker(medal.metal, 1.12) }

        Label {
            id: label
            objectName: "medal"
            anchors { fill: parent; margins: medal.size * 0.12; topMargin: medal.size * 0.19 }
            singleLine: true
            size: medal.size * 0.54
        }
    }
}
