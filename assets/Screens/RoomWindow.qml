import QtQuick
import Stitchery.Engine
import "../Controls"

// It has no Blocker: the lobby's header and tabs stay in use, and a tab is what closes it.
Item {
    anchors.fill: parent

    Attach { type: "WindowView"; property bool isPopUp: true; property bool dimsBackground: false }
    Attach {
        type: "RoomWindowView"
        property Item bg: bg
        property Item useButton: use
        property Item progressSlider: bar
        property Item infoButton: info
    }

    Card {
        id: bg

        readonly property bool isFurnished: bar.value >= 1

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.lobbyTabsHeight + 44 }
        width: 984
        height: Theme.roomControlsHeight - 44
        radius: Theme.dialogRadius
        edgeColor: Qt.darker(Theme.lilac, 1.12)

        NumberAnimation on opacity { running: bg.visible; from: 0; to: 1; duration: Theme.openTime }

        Label {
            x: 32
            anchors { verticalCenter: bar.verticalCenter; verticalCenterOffset: 3 }
            width: 128
            singleLine: true
            size: 40
            text: Math.floor(bar.value * 100) + "%"
        }
        ProgressBar { id: bar; objectName: "progress"; x: 176; y: 48; width: 660; height: 36 }
        Emoji { x: 860; anchors.verticalCenter: bar.verticalCenter; size: 84; source: Icons.gift }

        PillButton {
            id: use
            objectName: "use"

            x: 40
            y: 128
            width: 770
            icon: bg.isFurnished ? Icons.room : Icons.energy
            color: bg.isFurnished ? Theme.green : Theme.violet

            Attach { type: "ButtonLabel"; property Item buttonText: use.label }
        }

        RoundButton {
            id: info
            objectName: "info"

            x: 842
            anchors.verticalCenter: use.verticalCenter
            size: 104
            color: Theme.lilac

            Label { anchors { centerIn: parent; verticalCenterOffset: 4 } text: "?"; singleLine: true; size: 56; color: Theme.violet }
        }
    }
}
