import QtQuick
import Stitchery.Engine

// Rows of equal cells that the game fills as they come into view. See Engine/Widgets/RecyclingGrid.h.
ScrollView {
    id: grid

    // Cell templates by name: ({ "Item": cell }).
    property var templates
    property real cellWidth
    property real cellHeight

    // Set by the game; -1 until it has filled the grid.
    property int count: -1
    readonly property bool empty: count === 0

    contentLength: 0

    Attach {
        type: "RecyclingGrid"
        property var templates: grid.templates
    }
}
