import QtQuick
import Stitchery.Engine
import "../../Controls"

// The tall popup of a ranking: a header, the list and the player's own row, behind a spinner until they are read.
Dialog {
    id: dialog

    // The components of the window and of its rows.
    property alias viewType: view.type
    property string rowType
    property alias header: header.data
    // What stands under the rows while there are only a few.
    property alias noteIcon: note.icon
    property alias note: note.text
    // For the tourney's view.
    property alias winners: view.winners
    property alias timerText: view.timerText

    cardWidth: 1016

    Attach { type: "WindowView"; property bool isPopUp: true; property real animationIn: dialog.animationIn }
    Attach {
        id: view
        property Item loopList: list
        property Item closeButton: dialog.closeButton
        property Item pendingIcon: spinner
        property Item content: standings
        property Item failure: failure
        property Item itemPlayer: ownRow
        property var avatars: Icons.avatars
        property var winners
        property Item timerText
    }

    Item {
        width: dialog.contentWidth + 48
        height: Math.min(dialog.height - 360, 1860)

        Spinner { id: spinner; objectName: "spinner"; anchors.centerIn: parent }
        Note { id: failure; objectName: "failure"; anchors.centerIn: parent; visible: false; icon: "📡"; text: qsTrId("ranking_failed") }

        Item {
            id: standings
            anchors { fill: parent; bottomMargin: -Theme.gap }
            visible: false

            NumberAnimation on opacity { running: standings.visible; from: 0; to: 1; duration: Theme.openTime }

            Column { id: header; width: parent.width; bottomPadding: Theme.gap + Theme.edge }

            RecyclingList {
                id: list

                // What the rows leave free.
                readonly property real spare: height - count * (ownRow.height + spacing)

                objectName: "list"
                anchors { top: header.bottom; bottom: parent.bottom; bottomMargin: ownRow.visible ? ownRow.height + 48 : 0 }
                width: parent.width
                spacing: 22
                trailingPadding: Theme.edge
                templates: ({ "Item": row })

                Component { id: row; RankingRow { width: list.width; viewType: dialog.rowType } }
            }

            Note {
                id: note
                anchors { horizontalCenter: parent.horizontalCenter; bottom: list.bottom; bottomMargin: (list.spare - height) / 2 }
                visible: list.spare > height + Theme.margin
                iconSize: 160
            }

            Rectangle { anchors.top: list.bottom; width: parent.width; height: 4; radius: 2; visible: ownRow.visible; color: Theme.line }

            RankingRow {
                id: ownRow
                objectName: "ownRow"
                anchors { bottom: parent.bottom; bottomMargin: Theme.edge }
                width: parent.width
                visible: false
                viewType: dialog.rowType
            }
        }
    }
}
