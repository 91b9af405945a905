import QtQuick

// Slowly turning rays to put behind a prize. Centre it on the prize.
Item {
    id: sun

    property real size: 600
    property color color: Theme.gold

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on rotation { running: sun.visible; from: 0; to: 360; duration: 30000; loops: Animation.Infinite }

    Repeater {
        model: 6

        // Each bar is two opposite rays.
        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: sun.size * 0.085
            height: sun.size * (index % 2 === 0 ? 1 : 0.82)
            radius: width / 2
            rotation: index * 30
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(sun.color, 0) }
                GradientStop { position: 0.5; color: sun.color }
                GradientStop { position: 1; color: Qt.alpha(sun.color, 0) }
            }
        }
    }
}
