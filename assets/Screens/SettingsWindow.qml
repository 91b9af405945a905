import QtQuick
import Stitchery.Engine
import "../Controls"

// The controller plays the click sound, so no control here does.
Dialog {
    id: dialog

    icon: Icons.settings
    title: qsTrId("settings")
    closeButton.clickSound: false

    Attach { type: "WindowView"; property bool isPopUp: true; property real animationIn: dialog.animationIn }
    Attach {
        type: "SettingsWindowView"
        property Item closeButton: dialog.closeButton
        property Item musicButton: music.toggle
        property Item soundsButton: sounds.toggle
        property Item vibrationButton: vibration.toggle
        property Item tutorialButton: tutorial
        property Item supportButton: support
        property Item termsButton: terms
        property Item privacyButton: privacy
        property Item userIdText: userId
    }

    component Setting: Item {
        property string name
        property alias icon: emoji.source
        readonly property alias toggle: toggle

        width: parent.width
        height: 136

        Emoji { id: emoji; x: 36; anchors.verticalCenter: parent.verticalCenter; size: 80 }

        Label {
            anchors { left: emoji.right; right: toggle.left; margins: 32; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: Theme.buttonText
            text: qsTrId(parent.name)
        }

        ToggleSwitch {
            id: toggle
            objectName: parent.name
            anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
            clickSound: false
        }
    }

    component Divider: Rectangle { x: 36; width: parent.width - 2 * x; height: 3; color: Theme.line }

    component Link: Tappable {
        property alias text: label.text

        width: dialog.contentWidth / 2
        height: Theme.touchTarget
        clickSound: false

        Label { id: label; anchors { fill: parent; margins: 8 } singleLine: true; size: 30; color: Theme.violet }
    }

    Card {
        width: dialog.contentWidth
        height: switches.height

        Column {
            id: switches
            width: parent.width

            Setting { id: music; name: "music"; icon: "🎵" }
            Divider {}
            Setting { id: sounds; name: "sounds"; icon: "🔔" }
            Divider {}
            Setting { id: vibration; name: "vibration"; icon: "📳" }
        }
    }

    PillButton {
        id: tutorial
        objectName: "tutorial"
        width: dialog.contentWidth
        icon: Icons.hint
        text: qsTrId("how_to_play")
        color: Theme.violet
        clickSound: false
    }

    PillButton {
        id: support
        objectName: "support"
        width: dialog.contentWidth
        icon: "💌"
        text: qsTrId("support")
        color: Theme.white
        clickSound: false
    }

    Column {
        Row {
            Link { id: terms; objectName: "terms"; text: qsTrId("gdrp_terms_of_service") }
            Link { id: privacy; objectName: "privacy"; text: qsTrId("gdrp_privacy_policy") }
        }

        Label { id: userId; width: dialog.contentWidth; singleLine: true; size: Theme.smallText; color: Theme.muted }
    }
}
