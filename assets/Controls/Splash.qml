import QtQuick

// The full-screen title card, between two stitched borders.
Rectangle {
    id: splash

    property alias sewing: hoop.sewing
    property alias caption: caption.text

    anchors.fill: parent
    color: Theme.cream

    component Border: Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Repeater {
            // Enough for the widest screen.
            model: 25

            Stitch {
                required property int index
                size: 44
                color: [Theme.rose, Theme.gold, Theme.green, Theme.violet][index % 4]
            }
        }
    }

    Border { y: 96 }
    Border { y: splash.height - 96 - height }

    Hoop { id: hoop; anchors.centerIn: parent; anchors.verticalCenterOffset: -200 }
    Emoji { anchors { left: hoop.right; bottom: hoop.bottom; leftMargin: -130; bottomMargin: -30 } source: Icons.logo; size: 190 }

    Label {
        id: name
        anchors { horizontalCenter: parent.horizontalCenter; top: hoop.bottom; topMargin: 100 }
        text: "Stitchery"
        size: 140
    }

    Label {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom; topMargin: 16 }
        size: Theme.buttonText
        color: Theme.muted
    }
}
