import QtQuick

// A ring of beads that fades towards its tail. It stands still: the screen's code turns it.
Item {
    id: spinner

    property real size: 140
    property color color: Theme.rose

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: 10

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 5

            width: spinner.size * (0.1 + index * 0.011)
            height: width
            radius: width / 2
            x: (spinner.size - width) / 2 + Math.sin(angle) * spinner.size * 0.4
            y: (spinner.size - width) / 2 - Math.cos(angle) * spinner.size * 0.4
            color: spinner.color
            opacity: 0.19 + index * 0.09
        }
    }
}
