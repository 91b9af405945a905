import QtQuick
import Stitchery.Engine
import "../Controls"

RewardDialog {
    id: dialog

    icon: Icons.gift

    Attach { type: "PanelView"; property string panelPriority: "None" }
    Attach {
        type: "ProgressRewardPanelView"
        property Item title: dialog.titleLabel
        property list<Item> items: [coins, bombs, hints, wands]
        property Item claimButtons: claim
        property Item claimButton: claim.claimButton
        property Item adsButton: claim.adsButton
    }

    component Cell: RewardCard {
        id: cell

        property string code

        objectName: code
        visible: false
        popDelay: Theme.openTime

        Attach { type: "ProgressRewardView"; property string currencyType: cell.code; property Item amountText: cell.label }
    }

    Label { text: qsTrId("your_rewards"); color: Theme.muted }

    Row {
        spacing: Theme.gap
        bottomPadding: Theme.gap

        Cell { id: coins; code: "CN"; icon: Icons.coin }
        Cell { id: bombs; code: "BM"; icon: Icons.bomb }
        Cell { id: hints; code: "HN"; icon: Icons.hint }
        Cell { id: wands; code: "FC"; icon: Icons.wand }
    }

    ClaimButtons { id: claim }
}
