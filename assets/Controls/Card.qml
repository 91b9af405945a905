import QtQuick

// A rounded face on a solid lower edge. The edge hangs below the card's own height.
Item {
    id: card

    property color color: Theme.white
    property color edgeColor: Theme.edgeOf(color)
    property real radius: Theme.radius
    property real edge: Theme.edge
    property alias border: face.border

    Rectangle {
        y: card.edge
        width: card.width
        height: card.height
        radius: card.radius
        color: card.edgeColor
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: card.radius
        color: card.color
    }
}
