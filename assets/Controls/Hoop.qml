import QtQuick

// The game's emblem: a heart in an embroidery hoop. While sewing, it is stitched over and over.
Item {
    id: hoop

    property bool sewing: false
    // How many of the stitches are in.
    property real progress: stitches.length

    // The motif: each letter names a thread, and a dot is bare cloth.
    property var rows: [".rr...rr.", "rpprrrrrr", "rprrrrrrr", "rrrrrrrrr", ".rrrrrrr.", "..rrrrr..", "...rrr...", "....r...."]
    property var threads: ({ r: Theme.rose, p: Qt.lighter(Theme.rose, 1.35) })
    property real cell: 44
    // A little below the middle, because a motif's weight is in its upper half.
    readonly property point origin: Qt.point((width - rows[0].length * cell) / 2, (height - (rows.length - 1) * cell) / 2)

    readonly property var stitches: {
        const found = []
        rows.forEach((row, y) => Array.from(row).forEach((mark, x) => {
            if (mark !== ".")
                found.push({ x: x, y: y, color: threads[mark] })
        }))
        return found
    }

    implicitWidth: 620
    implicitHeight: 620

    Card { x: 250; y: -46; width: 120; height: 70; radius: 18; color: Theme.gold }
    Card { anchors.fill: parent; radius: width / 2; edge: 16; color: Theme.wood }

    Rectangle {
        anchors { fill: parent; margins: 26 }
        radius: width / 2
        color: Theme.white
        border { width: 16; color: Theme.lightWood }
    }

    Repeater {
        model: hoop.stitches

        Item {
            required property var modelData
            required property int index

            x: hoop.origin.x + modelData.x * hoop.cell
            y: hoop.origin.y + modelData.y * hoop.cell

            Rectangle { x: 3; y: 3; width: hoop.cell - 6; height: width; radius: 8; color: Theme.lilac; opacity: 1 - thread.sewn }

            Stitch {
                id: thread
                size: hoop.cell
                color: parent.modelData.color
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
