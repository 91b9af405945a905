import QtQuick
import "../../Controls"

// A kitten hops after a ball of yarn, which unrolls from right to left as progress goes from 0 to 1.
Item {
    id: chase

    property real progress: 0

    implicitWidth: 880
    implicitHeight: 200

    Rectangle {
        anchors { left: ball.horizontalCenter; right: parent.right; bottom: parent.bottom }
        height: 8
        radius: 4
        color: Theme.rose
    }

    Emoji {
        id: ball
        x: (chase.width - 340) * (1 - chase.progress)
        anchors { bottom: parent.bottom; bottomMargin: -8 }
        source: Icons.logo
        size: 120
        rotation: -720 * chase.progress
    }

    Emoji {
        readonly property real hop: Math.sin(chase.progress * 9 * Math.PI)

        x: ball.x + 140
        y: 14 - 44 * Math.abs(hop)
        source: "🐈"
        size: chase.height
        rotation: 8 * Math.abs(hop)
    }
}
