import QtQuick
import "../../Controls"

// A picture and a few words for a place where there are no rows to show.
Column {
    property alias icon: emoji.source
    property alias text: label.text
    property real iconSize: 200

    width: parent.width - 2 * Theme.margin
    spacing: 32

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.iconSize * 1.5
        height: width
        radius: width / 2
        color: Theme.lilac

        Emoji { id: emoji; anchors.centerIn: parent; size: parent.width / 1.6 }
    }

    Label { id: label; width: parent.width; color: Theme.muted }
}
