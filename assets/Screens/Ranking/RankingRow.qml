import QtQuick
import "../../Controls"

// A player's place, avatar, name and score on one line.
Plate {
    id: row

    // The component that fills it.
    property alias viewType: view.type

    objectName: "row"
    height: 132

    EntryFields {
        id: view
        property list<Item> placeObjects: [gold, silver, bronze]
        plate: row; placeText: place; name: playerName; completeText: score; avatar: portrait
    }

    Label {
        id: place
        objectName: "place"
        x: 16; y: 4; width: 124; height: row.height - y
        singleLine: true
        size: Theme.buttonText
    }

    Medal { id: gold; text: "1"; anchors.centerIn: place; visible: false }
    Medal { id: silver; text: "2"; anchors.centerIn: place; visible: false }
    Medal { id: bronze; text: "3"; anchors.centerIn: place; visible: false }

    Rectangle {
        id: disc
        anchors { left: place.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: 100
        height: width
        radius: width / 2
        color: Theme.lilac

        Emoji { id: portrait; anchors.centerIn: parent; size: 70 }
    }

    Label {
        id: playerName
        objectName: "name"
        anchors { left: disc.right; right: parent.right; margins: Theme.gap }
        y: 22; height: 48
        horizontalAlignment: Text.AlignLeft
        singleLine: true
        clip: true
    }

    Label {
        id: score
        objectName: "score"
        anchors { left: playerName.left; right: playerName.right; top: playerName.bottom }
        height: 42
        horizontalAlignment: Text.AlignLeft
        singleLine: true
        size: 30
        color: Theme.violet
    }
}
