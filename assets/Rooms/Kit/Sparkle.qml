import QtQuick
import "../../Controls"

// A ring of stitches that flies out from a new piece, so that even a small one is noticed.
Item {
    id: sparkle

    // One burst runs from 0 to 1.
    property real time: 1

    function burstAt(piece: Item) {
        x = piece.x
        y = piece.y - 40
        flight.restart()
    }

    visible: time < 1
    opacity: Math.min(1, (1 - time) * 4)

    NumberAnimation { id: flight; target: sparkle; property: "time"; from: 0; to: 1; duration: 800; easing.type: Easing.OutQuad }

    Repeater {
        model: 10

        Stitch {
            required property int index
            readonly property real reach: sparkle.time * (index % 2 === 0 ? 190 : 140)

            x: Math.cos(index * Math.PI / 5) * reach - size / 2
            y: Math.sin(index * Math.PI / 5) * reach - size / 2
            size: 34
            rotation: sparkle.time * 135
            color: index % 2 === 0 ? Theme.gold : Theme.white
        }
    }
}
