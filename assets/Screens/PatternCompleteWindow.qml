import QtQuick
import Stitchery.Engine
import "../Controls"

Item {
    id: window

    anchors.fill: parent

    Attach { type: "WindowView"; property bool isPopUp: true; property bool dimsBackground: false }
    Attach {
        type: "PatternCompleteWindowView"
        property Item backButton: back
        property Item saveButton: save
        property Item shareButton: share
        property Item imgProgress: picture
        property Item previewContainer: preview
        property Item xpObject: experience
        property Item energyObject: energy
        property Item celebration: celebration
    }

    component Mark: Card {
        property alias icon: emoji.source
        property alias text: label.text

        visible: false
        width: label.x + label.width + 36
        height: 96
        radius: height / 2
        edge: 8

        Emoji { id: emoji; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 68 }
        Label { id: label; x: 104; height: parent.height + 4; singleLine: true }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.openTime }

    Blocker {}
    FestiveBackdrop { glowY: column.y + wall.y + wall.height / 2 }

    Column {
        id: column
        anchors.centerIn: parent
        width: 960
        spacing: 48

        Label { width: parent.width; singleLine: true; size: 76; text: qsTrId("pattern_complete_title") }

        // The frame takes the picture's shape, and this keeps room for the largest.
        Item {
            id: wall
            width: parent.width
            height: width + 16

            Card {
                id: frame
                anchors { centerIn: parent; verticalCenterOffset: -8 }
                width: preview.width * preview.scale + 120
                height: preview.height * preview.scale + 120
                radius: 28
                edge: 16
                color: Theme.wood

                NumberAnimation on scale { from: 0.7; to: 1; duration: 500; easing.type: Easing.OutBack }

                Rectangle {
                    anchors { fill: parent; margins: 22 }
                    radius: 12
                    color: Theme.white
                    border { width: 10; color: Theme.lightWood }
                }

                // The view sizes it in cells. Whatever is put inside ends up in the saved picture.
                Item {
                    id: preview
                    anchors { centerIn: parent; alignWhenCentered: false }
                    scale: 840 / Math.max(width, height, 1)

                    Picture { id: picture; objectName: "picture"; anchors.fill: parent }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Mark { id: experience; objectName: "experience"; icon: Icons.experience; text: qsTrId("pattern_complete_experience") }
            Mark { id: energy; objectName: "energy"; icon: Icons.energy; text: qsTrId("pattern_complete_energy") }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            PillButton { id: save; objectName: "save"; width: 468; color: Theme.violet; icon: "🖼️"; text: qsTrId("save") }
            PillButton { id: share; objectName: "share"; width: 468; color: Theme.violet; icon: "💌"; text: qsTrId("share") }
        }

        PillButton { id: back; objectName: "back"; width: parent.width; color: Theme.green; text: qsTrId("continue") }
    }

    Confetti {
        id: celebration
        x: window.width / 2
        y: column.y + wall.y + 200
        visible: false
        automatic: false
        count: 90
        onVisibleChanged: if (visible) burst()
    }
}
