import QtQuick
import Stitchery.Engine

// A column or row of cells that the game fills as they come into view. See Engine/Widgets/RecyclingList.h.
ScrollView {
    id: list

    // Cell templates by name: ({ "Item": row }). Each sets its own size.
    property var templates
    property real spacing: 0
    property real leadingPadding: 0
    property real trailingPadding: 0
    property bool snaps: false

    // Set by the game; -1 until it has filled the list.
    property int count: -1
    readonly property bool empty: count === 0

    contentLength: 0
    inertia: !snaps
    wheelTurnsPages: snaps

    Attach {
        type: "RecyclingList"
        property var templates: list.templates
        property real spacing: list.spacing
        property real leadingPadding: list.leadingPadding
        property real trailingPadding: list.trailingPadding
        property bool snaps: list.snaps
    }
}
