import QtQuick
import "../Controls"
import "Ranking"
import "TourneyWindow"

RankingDialog {
    title: qsTrId("top_tourney_title")
    viewType: "TourneyWindowView"
    rowType: "TourneyItemView"
    noteIcon: Icons.logo
    note: qsTrId("top_tourney_caption")
    winners: [first, second, third]
    timerText: timer

    header: Card {
        id: stage
        width: parent.width
        height: 680
        color: Theme.violet

        // The countdown's text has two lines, and comes with the clock's next second.
        Rectangle {
            x: 20; y: 20; width: 284; height: 112
            radius: 24
            color: Theme.edgeOf(stage.color)
            opacity: timer.text === "" ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: Theme.openTime } }

            // In the rounded typeface the unit of days would pass for a Latin g.
            Label { id: timer; objectName: "timer"; anchors { fill: parent; topMargin: 12 } size: 32; color: Theme.white; font.family: Theme.numberFont }
        }

        // With nobody on the podium the cup takes the stage.
        Emoji {
            x: first.visible ? stage.width - size - 32 : (stage.width - size) / 2
            y: first.visible ? 28 : (stage.height - size) / 2
            source: Icons.tourney
            size: first.visible ? 112 : 360
        }

        PodiumStep { id: first; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 28 } stepHeight: 390; avatarSize: 180; crowned: true }
        PodiumStep { id: second; anchors { right: first.left; rightMargin: 10; bottom: first.bottom } stepHeight: 330 }
        PodiumStep { id: third; anchors { left: first.right; leftMargin: 10; bottom: first.bottom } stepHeight: 280 }
    }
}
