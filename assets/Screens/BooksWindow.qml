import QtQuick
import Stitchery.Engine
import "../Controls"
import "BooksWindow"

PaidPatternsWindow {
    id: window

    icon: Icons.books
    title: qsTrId("books")
    heading.visible: !content.visible

    Attach {
        type: "BooksWindowView"
        property Item closeButton: window.closeButton
        property Item coins: window.coins
        property list<Item> allTransforms: [window.panel]
        property Item bookPageItem: shelf
        property Item content: content
        property Item bookContentItem: patterns
        property Item buttonCloseContent: back
        property Item bookTopName: bookName
    }

    PatternGrid {
        id: shelf
        objectName: "shelf"

        parent: window.body
        anchors.fill: parent
        cellHeight: cellWidth * 1.2 + 96
        templates: ({ "BookItem": book })

        Attach { type: "BookPageItem"; property Item grid: shelf; property int topOffset: 110 }

        Label { width: shelf.width; height: 84; text: qsTrId("books_caption"); singleLine: true; color: Theme.muted; visible: !shelf.empty }
    }

    Column {
        objectName: "empty"
        parent: window.body
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: shelf.empty

        Emoji { anchors.horizontalCenter: parent.horizontalCenter; size: 220; source: Icons.books }
        Label { width: 800; text: qsTrId("books_empty"); color: Theme.muted }
    }

    Item {
        id: content

        parent: window.body
        anchors.fill: parent
        visible: false

        NumberAnimation on opacity { running: content.visible; from: 0; to: 1; duration: Theme.openTime }

        // In the place of the window's own heading.
        RoundButton { id: back; objectName: "back"; x: window.heading.x; y: window.heading.y - window.body.y; shape: "back" }
        Label {
            id: bookName
            objectName: "bookName"
            anchors { left: back.right; leftMargin: Theme.gap; verticalCenter: back.verticalCenter; verticalCenterOffset: 4 }
            width: window.heading.width - back.width - Theme.gap
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: Theme.titleText
        }

        PatternGrid {
            id: patterns
            objectName: "patterns"

            anchors.fill: parent
            templates: ({ "BookIconItem": pattern })

            Attach { type: "BookPageItem"; property Item grid: patterns; property int topOffset: 16; property bool isContent: true }
        }
    }

    Component { id: book; Book {} }
    Component { id: pattern; BookIcon {} }
}
