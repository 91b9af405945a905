import QtQuick
import Stitchery.Engine
import "../Controls"

RewardDialog {
    id: dialog

    icon: Icons.experience
    title: qsTrId("level_up_title")

    Attach { type: "PanelView"; property string panelPriority: "None" }
    Attach {
        type: "LevelUpPanelView"
        property var levelUpRewardViews: rewards.cells
        property var levelUpRewardIcons: Icons.rewards
        property Item okButton: ok
        property Item levelText: level
    }

    // The level on a medal, inside a ring of stitches that is sewn as the panel opens.
    Item {
        id: medal

        readonly property int stitchCount: 20
        property real sewn

        width: 400
        height: 400

        NumberAnimation on sewn { from: 0; to: medal.stitchCount; duration: 1000 }

        Repeater {
            model: medal.stitchCount

            Stitch {
                required property int index
                readonly property real angle: 2 * Math.PI * index / medal.stitchCount

                x: (medal.width - size) / 2 + 178 * Math.sin(angle)
                y: (medal.height - size) / 2 - 178 * Math.cos(angle)
                rotation: angle * 180 / Math.PI
                size: 38
                color: index % 2 === 0 ? Theme.gold : Theme.rose
                sewn: Math.max(0, Math.min(1, medal.sewn - index))
            }
        }

        Card {
            anchors { fill: parent; margins: 64; topMargin: 59; bottomMargin: 69 }
            radius: width / 2
            color: Theme.violet

            Label {
                id: level
                objectName: "level"
                anchors { fill: parent; margins: 28; topMargin: 44 }
                singleLine: true
                size: 150
                color: Theme.white
            }
        }
    }

    Label { visible: rewards.cells[0].visible; text: qsTrId("your_rewards"); color: Theme.muted }
    RewardRow { id: rewards; pops: true; bottomPadding: Theme.gap }
    PillButton { id: ok; objectName: "ok"; color: Theme.green; text: qsTrId("level_up_ok") }
}
