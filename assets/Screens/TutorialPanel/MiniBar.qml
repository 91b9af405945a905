import QtQuick
import "../../Controls"

// The strip below the field, with a centred row of equally wide buttons.
Rectangle {
    id: bar

    default property alias buttons: row.data
    property real buttonWidth
    property int count

    // Where the middle of a button is on the slide.
    function at(index) {
        return Qt.point(width / 2 + (index - (count - 1) / 2) * (buttonWidth + row.spacing), y + height / 2)
    }

    anchors.bottom: parent.bottom
    width: parent.width
    height: 190
    color: Theme.cream

    Row { id: row; anchors.centerIn: parent; spacing: 40 }
}
