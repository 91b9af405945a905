import QtQuick
import Stitchery.Engine
import "../../Controls"

Tappable {
    id: slide
    objectName: "slide"

    pressedScale: 1

    Attach {
        type: "TopScrollView"
        property Item button: slide
        property var objects: [null, books, daily, tourney]
    }

    component Face: Card {
        id: face

        property alias title: title.text
        property alias caption: caption.text
        property alias icon: emoji.source

        anchors { fill: parent; leftMargin: 46; rightMargin: 46; bottomMargin: Theme.edge }
        radius: 44
        visible: false

        // A running stitch around the emoji.
        Picture {
            anchors { horizontalCenter: emoji.horizontalCenter; verticalCenter: parent.verticalCenter }
            width: 280
            height: 280
            source: Qt.resolvedUrl("Art/halo.svg")
        }
        Emoji { id: emoji; x: face.width - size - 64; anchors.verticalCenter: parent.verticalCenter; size: 216 }
        Label {
            id: title

            x: 56
            y: 60
            width: emoji.x - 100
            height: 84
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: 68
            color: Theme.white
        }
        Label {
            id: caption

            anchors { left: title.left; right: title.right; top: title.bottom; topMargin: 12 }
            horizontalAlignment: Text.AlignLeft
            size: 34
            color: Theme.white
            opacity: 0.9
        }
    }

    Face { id: books; color: Theme.violet; icon: Icons.books; title: qsTrId("top_books_title"); caption: qsTrId("top_books_caption") }
    Face { id: daily; color: Theme.green; icon: "🌻"; title: qsTrId("top_daily_title"); caption: qsTrId("top_daily_caption") }
    Face { id: tourney; color: Theme.rose; icon: Icons.tourney; title: qsTrId("top_tourney_title"); caption: qsTrId("top_tourney_caption") }
}
