import QtQuick
import Stitchery.Engine
import "../Controls"
import "DailyNewRewardWindow"

Item {
    id: window

    readonly property bool isGiftOpen: first.isOpen || second.isOpen || third.isOpen

    anchors.fill: parent

    Attach { type: "WindowView" }
    Attach {
        type: "DailyNewRewardWindowView"
        property Item claimButtons: claim
        property Item claimButton: claim.claimButton
        property Item claimAdsButton: claim.adsButton
        property list<Item> items: [first, second, third]
        property var rewardIcons: [
            { id: "CN", icon: Icons.coin, color: Theme.white },
            { id: "EN", icon: Icons.energy, color: Theme.white },
            { id: "BM", icon: Icons.bomb, color: Theme.white },
            { id: "HN", icon: Icons.hint, color: Theme.white },
            { id: "FC", icon: Icons.wand, color: Theme.white }
        ]
    }

    FestiveBackdrop { glowY: page.y + gifts.y + gifts.height / 2 }

    Item {
        id: page
        anchors.centerIn: parent
        width: 984
        height: claim.y + claim.height

        Label { id: title; width: parent.width; singleLine: true; size: 92; text: qsTrId("daily_title") }

        Label {
            anchors { top: title.bottom; topMargin: Theme.gap }
            width: parent.width
            color: Theme.muted
            text: qsTrId("daily_dexcription")
        }

        // The shelf.
        Card { y: gifts.y + gifts.height + Theme.edge; width: parent.width; height: 36; radius: 18; edge: 14; color: Theme.wood }

        Row {
            id: gifts
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            spacing: 48

            Gift { id: first; place: 0; color: Theme.rose }
            Gift { id: second; place: 1; color: Theme.violet }
            Gift { id: third; place: 2; color: Theme.green }
        }

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: claim.top }
            visible: !window.isGiftOpen
            size: Theme.titleText
            color: Theme.violet
            text: qsTrId("daily_pick_a_gift")
        }

        ClaimButtons { id: claim; anchors.horizontalCenter: parent.horizontalCenter; y: gifts.y + gifts.height + 180 }
    }
}
