import QtQuick
import QtQuick.Templates as T
import "../../Controls"

// A slider of whole numbers, with its label above the track.
T.Slider {
    id: slider

    readonly property alias label: label
    property color color: Theme.violet

    implicitHeight: 130
    topPadding: 50
    stepSize: 1
    snapMode: T.Slider.SnapAlways

    Label { id: label; x: 8; y: 6; size: 32; singleLine: true }

    background: ProgressBar {
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.width
        height: 20
        value: (slider.handle.x + slider.handle.width / 2) / width
        fillColor: slider.color
    }

    handle: Rectangle {
        x: slider.position * (slider.width - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 56
        height: 56
        radius: 28
        scale: slider.pressed ? 1.15 : 1
        color: Theme.white
        border { width: 10; color: slider.color }

        Behavior on scale { NumberAnimation { duration: Theme.pressTime } }
    }
}
