import QtQuick

// What a mystery or a book pattern costs, in the lower corner of its card.
Card {
    objectName: "price"

    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 38; bottomMargin: 44 }
    width: 168
    height: 68
    radius: height / 2
    edge: 6

    Emoji { x: 10; y: 8; size: 52; source: Icons.coin }
    Label { anchors { fill: parent; leftMargin: 60; rightMargin: 10; topMargin: 6 } text: "100"; singleLine: true }
}
