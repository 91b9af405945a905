import QtQuick

// A balance: an emoji and a number on a pill. Make it interactable where it leads to the shop.
Tappable {
    id: counter

    property alias icon: emoji.source
    property alias label: label

    implicitWidth: 220
    implicitHeight: 84
    interactable: false

    Card { anchors.fill: parent; radius: height / 2; edge: 8 }
    Emoji { id: emoji; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 64 }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 88; rightMargin: 18; topMargin: 4 }
        horizontalAlignment: Text.AlignLeft
        singleLine: true
        size: 40
    }
}
