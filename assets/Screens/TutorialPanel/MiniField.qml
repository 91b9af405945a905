import QtQuick
import "../../Controls"
import "Sampler.mjs" as Sampler

// A window on the sampler, drawn as the game draws a pattern.
Item {
    id: field

    property real time
    // The size of a cell on the slide.
    property real zoom: close
    readonly property real close: 109
    readonly property real far: Math.min(width, height) / Sampler.side
    // The cell in the middle.
    property point centre: Qt.point(7, 7)
    // The colour number whose cells are highlighted.
    property int selected
    // The time at which a cell is stitched: negative for one that is done already, Infinity for never.
    property var stitchedAt: (column, row, number) => Infinity

    // Where the middle of a cell is on the slide.
    function at(column, row) {
        return Qt.point(x + width / 2 + (column - centre.x) * zoom, y + height / 2 + (row - centre.y) * zoom)
    }

    width: parent.width
    height: parent.height

    Rectangle { anchors.fill: parent; color: Sampler.greys[Sampler.sky] }

    Grid {
        id: cloth

        // 0 from afar, where the pattern is a grey picture, and 1 once its numbers can be read.
        readonly property real detail: Math.max(0, Math.min(1, (field.zoom - 66) / 30))

        x: field.width / 2 - (field.centre.x + 0.5) * field.zoom
        y: field.height / 2 - (field.centre.y + 0.5) * field.zoom
        scale: field.zoom / field.close
        transformOrigin: Item.TopLeft
        columns: Sampler.side

        Repeater {
            model: Sampler.side * Sampler.side

            Rectangle {
                id: cell

                required property int index
                readonly property int column: index % Sampler.side
                readonly property int row: index / Sampler.side
                readonly property int number: Sampler.numberAt(column, row)
                readonly property bool highlighted: number === field.selected
                readonly property real start: field.stitchedAt(column, row, number)
                readonly property real sewn: start < 0 ? 1 : start === Infinity ? 0
                                                           : Math.max(0, Math.min(1, (field.time - start) * 4))

                width: field.close
                height: width
                color: sewn > 0 ? Qt.darker(Sampler.threads[number], number === Sampler.sky ? 1.12 : 1.45)
                                : highlighted ? "#c5bbd9" : Sampler.greys[number]

                Rectangle {
                    anchors.fill: parent
                    visible: cell.sewn === 0
                    opacity: cloth.detail
                    color: cell.highlighted ? "transparent" : Theme.white
                    border { width: 2; color: cell.highlighted ? "#b3a8ca" : Theme.line }

                    Label {
                        anchors.centerIn: parent
                        text: cell.number
                        size: 48
                        font.family: Theme.numberFont
                        color: cell.highlighted ? Theme.ink : Theme.muted
                    }
                }

                Stitch { visible: sewn > 0; size: field.close; color: Sampler.threads[cell.number]; sewn: cell.sewn }
            }
        }
    }
}
