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

    component Face: Banner {
        anchors { fill: parent; leftMargin: 46; rightMargin: 46; bottomMargin: Theme.edge }
        visible: false
    }

    Face { id: books; color: Theme.violet; icon: Icons.books; title: qsTrId("top_books_title"); caption: qsTrId("top_books_caption") }
    Face { id: daily; color: Theme.green; icon: "🌻"; title: qsTrId("top_daily_title"); caption: qsTrId("top_daily_caption") }
    Face { id: tourney; color: Theme.rose; icon: Icons.tourney; title: qsTrId("top_tourney_title"); caption: qsTrId("top_tourney_caption") }
}
