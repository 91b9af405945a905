import QtQuick
import Stitchery.Engine

// The canvas on which a capture is drawn, one unit to the pixel. The player never sees it.
Item {
    // Far off screen, because the software renderer draws no copy below a transparent item.
    x: -50000

    Attach {
        type: "ObjectCapture"
        property Item targetCanvas: canvas
        property Item copy: copy
    }

    Rectangle {
        id: canvas
        color: "white"

        // The element is drawn anew at the size of the capture, so nothing is scaled afterwards.
        ShaderEffectSource {
            id: copy

            readonly property real sourceWidth: sourceItem ? Math.max(sourceItem.width, 1) : 1
            readonly property real sourceHeight: sourceItem ? Math.max(sourceItem.height, 1) : 1
            readonly property real fit: Math.min(canvas.width / sourceWidth, canvas.height / sourceHeight)

            // The software renderer cuts a source rectangle to whole units, so the copy reaches out to the next one.
            sourceRect: Qt.rect(0, 0, Math.ceil(sourceWidth), Math.ceil(sourceHeight))
            x: Math.round((canvas.width - sourceWidth * fit) / 2)
            y: Math.round((canvas.height - sourceHeight * fit) / 2)
            width: Math.max(Math.round(sourceRect.width * fit), 1)
            height: Math.max(Math.round(sourceRect.height * fit), 1)
            textureSize: Qt.size(width, height)
            smooth: false
        }
    }
}
