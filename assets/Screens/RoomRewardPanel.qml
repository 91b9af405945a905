import QtQuick
import Stitchery.Engine
import "../Controls"

RewardDialog {
    icon: Icons.room
    title: qsTrId("room_complete_reward_title")

    Attach { type: "PanelView"; property string panelPriority: "None" }
    Attach {
        type: "RoomRewardPanelView"
        property Item claimButtons: buttons
        property Item claim: buttons.claimButton
        property Item claimAds: buttons.adsButton
    }

    Label { text: qsTrId("your_rewards"); color: Theme.muted }
    RewardCard { size: 260; icon: Icons.coin; label.text: "x100"; popDelay: Theme.openTime }
    ClaimButtons { id: buttons }
}
