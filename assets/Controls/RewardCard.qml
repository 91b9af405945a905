import QtQuick

// A reward's icon over its amount. All of it scales with size, the card's width.
Item {
    id: reward

    property real size: 220
    property alias color: face.color
    property alias icon: emoji.source
    readonly property alias picture: emoji
    readonly property alias label: label
    // In milliseconds. When it is not negative, the card pops in this long after it is shown.
    property int popDelay: -1

    implicitWidth: size
    implicitHeight: size * 1.18

    Card {
        id: face
        anchors.fill: parent
        radius: reward.size * 0.18
        edge: Math.max(4, reward.size * 0.045)

        Emoji { id: emoji; anchors.horizontalCenter: parent.horizontalCenter; y: reward.size * 0.12; size: reward.size * 0.6 }

        Label {
            id: label
            objectName: "amount"
            anchors { fill: parent; topMargin: reward.size * 0.74; margins: reward.size * 0.05 }
            singleLine: true
            size: Math.max(Theme.smallText, reward.size * 0.25)
        }
    }

    SequentialAnimation {
        running: reward.visible && reward.popDelay >= 0

        PropertyAction { target: face; property: "scale"; value: 0 }
        PauseAnimation { duration: Math.max(0, reward.popDelay) }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: 320; easing { type: Easing.OutBack; overshoot: 2.4 } }
    }
}
