import QtQuick
import Stitchery.Engine
import "../Controls"
import "Ranking"

RewardDialog {
    id: dialog

    icon: Icons.tourney
    dims: false

    Attach { type: "WindowView"; property bool isPopUp: true; property real animationIn: dialog.animationIn }
    Attach {
        type: "TourneyRewardWindowView"
        property var levelUpRewardViews: rewards.cells
        property var levelUpRewardIcons: Icons.rewards
        property Item okButton: ok
        property Item title: dialog.titleLabel
        property Item placeText: medal.label
    }

    Medal { id: medal; size: 260 }
    Label { visible: rewards.cells[0].visible; text: qsTrId("your_rewards"); color: Theme.muted }
    RewardRow { id: rewards; pops: true; bottomPadding: Theme.gap }
    PillButton { id: ok; objectName: "ok"; color: Theme.green; text: qsTrId("daily_receive") }
}
