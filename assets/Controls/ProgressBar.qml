import QtQuick

Rectangle {
    id: bar

    property real value: 0
    property real maximum: 1
    property color fillColor: Theme.green

    implicitHeight: 32
    radius: height / 2
    color: Theme.line

    // The fill is never narrower than it is high, so that its ends stay round.
    Rectangle {
        visible: bar.value > 0
        width: Math.max(bar.height, bar.width * Math.min(1, bar.value / bar.maximum))
        height: bar.height
        radius: bar.radius
        color: bar.fillColor
    }
}
