import QtQuick
import "../../Controls"
import "../Ranking"

// A winner standing on a step that bears their name, score and prizes. It starts hidden, and rises when it is shown.
Item {
    id: step

    property real stepHeight
    property real avatarSize: 150
    property bool crowned: false

    objectName: "winner"
    width: 284
    height: stepHeight
    visible: false

    NumberAnimation on height { running: step.visible; from: 270; to: step.stepHeight; duration: 600; easing.type: Easing.OutBack }

    EntryFields {
        type: "TourneyItemView"
        property var rewardViews: rewards.cells
        property var rewardIcons: Icons.rewards
        property Item activeVfx: rays
        plate: block; placeText: medal.label; name: playerName; completeText: score; avatar: portrait
    }

    Sunburst { id: rays; objectName: "rays"; anchors.centerIn: disc; visible: false; size: 350 }
    Plate { id: block; anchors.fill: parent }

    Rectangle {
        id: disc
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -20 }
        width: step.avatarSize
        height: width
        radius: width / 2
        color: Theme.cream
        border { width: 10; color: medal.metal }

        Emoji { id: portrait; anchors.centerIn: parent; size: step.avatarSize * 0.64 }
        Emoji { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -26 } visible: step.crowned; source: "👑"; size: 100 }
        Medal { id: medal; x: disc.width - 40; y: disc.height - 76; size: 68 }
    }

    Label {
        id: playerName
        objectName: "name"
        anchors { fill: parent; margins: 14; topMargin: 32; bottomMargin: 168 }
        size: text.length > 20 ? 24 : text.length > 11 ? Theme.smallText : Theme.bodyText
        lineHeight: 1
        maximumLineCount: 2
        elide: Text.ElideRight
        clip: true
    }

    Label {
        id: score
        objectName: "score"
        anchors { left: playerName.left; right: playerName.right; top: playerName.bottom }
        height: 44
        singleLine: true
        size: Theme.smallText
        minimumPixelSize: 20
        color: Theme.violet
    }

    RewardRow {
        id: rewards
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        cellSize: 78
        cellColor: Theme.lilac
    }
}
