import QtQuick
import Stitchery.Engine
import "../../Controls"

PatternCard {
    id: cell
    objectName: "pattern"

    Attach {
        type: "LobbyIconItem"
        property Item bg: cell.bg
        property Item preview: cell.preview
        property Item imgProgress: cell.imgProgress
        property Item completeObject: cell.completeObject
        property Item loadingText: cell.loadingText
        property Item onClearClickButton: clear
        property Item mystery: cover
    }

    Rectangle {
        id: cover
        objectName: "mystery"

        parent: cell.bg
        anchors { fill: parent; margins: cell.inset }
        color: Theme.violet
        visible: false

        Emoji { anchors.centerIn: parent; source: Icons.mystery; size: cover.width * 0.5 }
    }

    ClearButton { id: clear; parent: cell.bg }
}
