import QtQuick
import Stitchery.Engine
import "../../Controls"

Tappable {
    id: cell
    objectName: "day"

    readonly property bool today: Qt.colorEqual(face.color, Theme.peach)

    width: 900
    height: face.height + Theme.edge
    pressedScale: 1

    Attach {
        type: "DailyIconItem"
        property Item bg: picture.bg
        property Item preview: picture.preview
        property Item imgProgress: picture.imgProgress
        property Item completeObject: picture.completeObject
        property Item loadingText: picture.loadingText

        property Item dayText: number
        property Item dayOfWeekText: weekday
        property Item backgroundImage: face
        property Item shadowImage: edge
        property color activeColor: Theme.peach
        property color defaultColor: Theme.white
        property var shadowColor: [Theme.line, Theme.gold]
        property Item playButton: play
    }

    Rectangle { id: edge; x: face.x; y: Theme.edge; width: face.width; height: face.height; radius: Theme.radius }

    Rectangle {
        id: face

        x: picture.width + 20
        width: cell.width - x
        height: picture.height
        radius: Theme.radius

        Label { id: number; objectName: "number"; x: 44; y: cell.today ? 100 : 76; height: 130; size: 124; lineHeight: 1 }
        Label {
            id: weekday
            objectName: "weekday"

            x: 48
            y: number.y + 136
            width: play.x - x - 12
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: 40
            color: cell.today ? Theme.ink : Theme.muted
        }
        Label { objectName: "today"; x: 48; y: 40; visible: cell.today; text: qsTrId("daily_today"); color: Theme.rose }

        Card {
            id: play

            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
            width: 132
            height: 132
            radius: 66
            edge: 8
            color: cell.today ? Theme.rose : Theme.lilac

            Glyph { anchors.centerIn: parent; shape: "next"; size: 60; color: cell.today ? Theme.white : Theme.violet }
        }
    }

    // The whole row takes the tap.
    PatternCard { id: picture; width: 330; height: 330; enabled: false }
}
