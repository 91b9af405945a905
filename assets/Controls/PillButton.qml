import QtQuick

// A wide button with a text and, before it, an optional emoji.
Tappable {
    id: button

    property alias text: label.text
    property alias label: label
    property string icon
    property color color: Theme.rose
    property int textSize: Theme.buttonText

    implicitWidth: 560
    implicitHeight: 120

    Card {
        id: face
        anchors.fill: parent
        radius: height / 2
        color: button.interactable ? button.color : Theme.disabled
    }

    Row {
        anchors.centerIn: parent
        spacing: 16

        Emoji {
            id: emoji
            anchors.verticalCenter: parent.verticalCenter
            visible: button.icon !== ""
            source: button.icon
            size: button.height * 0.55
        }

        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 2
            width: Math.min(natural.advanceWidth + 4,
                            button.width - button.height * 0.5 - (button.icon === "" ? 0 : emoji.size + 16))
            singleLine: true
            size: button.textSize
            color: !button.interactable ? Theme.disabledText
                 : face.color.hslLightness > 0.85 ? Theme.ink : Theme.white

            TextMetrics { id: natural; font: label.font; text: label.text }
        }
    }
}
