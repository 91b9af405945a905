import QtQuick

// The game's emblem: a heart in an embroidery hoop. While sewing, it is stitched over and over.
Item {
    id: hoop

    property bool sewing: false
    // How many of the stitches are in.
    property real progress: stitches.length

    readonly property var stitches: {
        const rows = [".rr...rr.", "rpprrrrrr", "rprrrrrrr", "rrrrrrrrr", ".rrrrrrr.", "..rrrrr..", "...rrr...", "....r...."]
        const found = []
        rows.forEach((row, y) => Array.from(row).forEach((mark, x) => {
            if (mark !== ".")
                found.push({ x: x, y: y, pale: mark === "p" })
        }))
        return found
    }

    implicitWidth: 620
    implicitHeight: 620

    Card { x: 250; y: -46; width: 120; height: 70; radius: 18; color: Theme.gold }
    Card { anchors.fill: parent; radius: width / 2; edge: 16; color: "#e0a96d" }

    Rectangle {
        anchors { fill: parent; margins: 26 }
        radius: width / 2
        color: Theme.white
        border { width: 16; color: "#f3cd9c" }
    }

    Repeater {
        model: hoop.stitches

        Item {
            required property var modelData
            required property int index

            x: 112 + modelData.x * 44
            y: 156 + modelData.y * 44

            Rectangle { x: 3; y: 3; width: 38; height: 38; radius: 8; color: Theme.lilac; opacity: 1 - thread.sewn }

            Stitch {
                id: thread
                size: 44
                color: parent.modelData.pale ? Qt.lighter(Theme.rose, 1.35) : Theme.rose
                sewn: Math.max(0, Math.min(1, hoop.progress - parent.index))
            }
        }
    }

    // It runs past the last stitch, to leave the finished heart in view for a moment.
    NumberAnimation on progress {
        running: hoop.sewing && hoop.visible
        from: 0
        to: hoop.stitches.length * 1.6
        duration: 1900
        loops: Animation.Infinite
    }
}
