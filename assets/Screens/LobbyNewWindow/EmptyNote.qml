import QtQuick
import "../../Controls"

// What a page shows in place of an empty list.
Column {
    property alias icon: emoji.source
    property alias text: label.text

    width: 760
    spacing: 40

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: 300
        radius: 150
        color: Theme.peach

        Emoji { id: emoji; anchors.centerIn: parent; size: 190 }
    }
    Label { id: label; width: parent.width; size: Theme.buttonText; color: Theme.muted }
}
