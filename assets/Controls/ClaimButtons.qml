import QtQuick

// Take a reward, or take it doubled after a video. The states are "offering" and "waiting"; in neither, nothing shows.
// The size never changes, so that the card around it stands still.
Item {
    id: pair

    readonly property alias claimButton: claim
    readonly property alias adsButton: ads

    implicitWidth: 680
    implicitHeight: buttons.height + Theme.edge
    states: [State { name: "offering" }, State { name: "waiting" }]

    Item {
        id: buttons
        width: pair.width
        height: claim.y + claim.height
        visible: pair.state === "offering"

        NumberAnimation on opacity { running: buttons.visible; from: 0; to: 1; duration: Theme.openTime }

        PillButton {
            id: ads
            objectName: "claimForVideo"
            width: parent.width
            color: Theme.violet
            icon: Icons.video
            text: qsTrId("claim_doubled")
        }

        PillButton {
            id: claim
            objectName: "claim"
            y: ads.height + Theme.edge + Theme.gap
            width: parent.width
            color: Theme.green
            text: qsTrId("daily_receive")
        }
    }

    Spinner {
        id: spinner
        anchors.centerIn: parent
        visible: pair.state === "waiting"
        size: 140

        NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1500; loops: Animation.Infinite }
    }
}
