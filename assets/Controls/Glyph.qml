import QtQuick

// A line symbol made of rounded bars: "close", "back", "next", "check" or "plus".
Item {
    id: glyph

    property string shape: "close"
    property real size: 44
    property color color: Theme.ink

    // Each bar is x1, y1, x2, y2 in a unit square.
    readonly property var bars: ({
        close: [[0.15, 0.15, 0.85, 0.85], [0.85, 0.15, 0.15, 0.85]],
        back: [[0.62, 0.12, 0.26, 0.5], [0.26, 0.5, 0.62, 0.88]],
        next: [[0.38, 0.12, 0.74, 0.5], [0.74, 0.5, 0.38, 0.88]],
        check: [[0.1, 0.54, 0.38, 0.8], [0.38, 0.8, 0.9, 0.22]],
        plus: [[0.5, 0.1, 0.5, 0.9], [0.1, 0.5, 0.9, 0.5]]
    })

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: glyph.bars[glyph.shape]

        Rectangle {
            required property var modelData
            readonly property real dx: (modelData[2] - modelData[0]) * glyph.size
            readonly property real dy: (modelData[3] - modelData[1]) * glyph.size

            x: modelData[0] * glyph.size + (dx - width) / 2
            y: modelData[1] * glyph.size + (dy - height) / 2
            width: Math.hypot(dx, dy) + height
            height: glyph.size * 0.19
            radius: height / 2
            rotation: Math.atan2(dy, dx) * 180 / Math.PI
            color: glyph.color
        }
    }
}
