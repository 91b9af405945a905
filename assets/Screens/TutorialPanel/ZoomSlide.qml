import QtQuick

// First with the wheel, then with two fingers.
Slide {
    id: slide

    readonly property bool byTouch: time > 3.4
    readonly property real spread: ramp(3.9, 5.4)
    readonly property real closeness: ramp(0.6, 2.1) - ramp(3, 3.4) + spread

    duration: 6.6

    MiniField { zoom: far + (close - far) * slide.closeness }

    MiniMouse {
        visible: !slide.byTouch
        transformOrigin: Item.TopRight
        scale: 1.3
        scrolling: slide.during(0.5, 2.2)
        turn: 8 * slide.ramp(0.6, 2.1)
    }

    Repeater {
        model: [-1, 1]

        Pointer {
            required property int modelData
            readonly property real reach: modelData * (70 + 150 * slide.spread)

            visible: slide.byTouch
            place: Qt.point(slide.width / 2 + reach, slide.height / 2 - reach)
            down: slide.during(3.7, 5.5)
            rotation: modelData < 0 ? 25 : -25
        }
    }
}
