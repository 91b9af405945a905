import QtQuick
import Stitchery.Engine
import "../Controls"

Dialog {
    id: dialog

    icon: Icons.energy
    title: qsTrId("energy_hint_title")
    closable: false

    Attach { type: "WindowView"; property bool isPopUp: true; property real animationIn: dialog.animationIn }
    Attach { type: "EnergyHintWindowView"; property Item closeButton: close }

    component Fact: Card {
        property alias icon: emoji.source
        property alias text: label.text

        width: parent.width
        height: Math.max(168, label.height + 2 * Theme.gap)

        Emoji { id: emoji; x: 32; anchors.verticalCenter: parent.verticalCenter; size: 108 }

        Label {
            id: label
            anchors { left: emoji.right; right: parent.right; margins: 32; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
        }
    }

    Fact { icon: Icons.logo; text: qsTrId("energy_hint_earn") }
    Fact { icon: "🛋️"; text: qsTrId("energy_hint_spend") }
    Fact { icon: Icons.coin; text: qsTrId("energy_hint_reward") }

    PillButton { id: close; objectName: "close"; text: qsTrId("energy_hint_close") }
}
