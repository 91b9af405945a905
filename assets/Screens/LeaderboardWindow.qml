import QtQuick
import "../Controls"
import "Ranking"

RankingDialog {
    title: qsTrId("leaderboard")
    viewType: "LeaderboardWindowView"
    rowType: "LeaderboardItemView"
    noteIcon: Icons.logo
    note: qsTrId("leaderboard_note")

    header: Card {
        width: parent.width
        height: 240
        color: Theme.violet

        Label {
            id: heading
            anchors { left: parent.left; right: medal.left; margins: Theme.margin; bottom: parent.verticalCenter; bottomMargin: 0 }
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: 52
            color: Theme.white
            text: qsTrId("leaderboard_heading")
        }

        Label {
            anchors { left: heading.left; right: heading.right; top: heading.bottom; topMargin: 16 }
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: 32
            color: Theme.lilac
            text: qsTrId("leaderboard_caption")
        }

        Sunburst { anchors.centerIn: medal; size: parent.height }
        Emoji { id: medal; anchors { right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter } source: Icons.leaderboard; size: 168 }
    }
}
