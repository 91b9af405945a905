import QtQuick

// One cross-stitch. As sewn goes from 0 to 1, one thread is pulled across and then the other.
Item {
    id: stitch

    property real size: 48
    property color color: Theme.rose
    property real sewn: 1

    implicitWidth: size
    implicitHeight: size

    component Thread: Rectangle {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        height: parent.width * 0.36
        radius: height / 2
        visible: width > 0
    }

    Thread { rotation: -45; width: stitch.size * 1.2 * Math.min(1, stitch.sewn * 2); color: Qt.darker(stitch.color, 1.15) }
    Thread { rotation: 45; width: stitch.size * 1.2 * Math.max(0, stitch.sewn * 2 - 1); color: stitch.color }
}
