import QtQuick

// A card in the middle of the screen that eases in and blocks what is beneath it. Its children stack in a centred
// column under the title; each may be as wide as contentWidth.
Item {
    id: dialog

    default property alias content: column.data
    property alias title: title.text
    property alias titleLabel: title
    // An emoji on a disc that stands out over the top edge.
    property string icon
    property bool closable: true
    readonly property alias closeButton: close
    // For panels and platform dialogs. Under a popup window the windows layer does the darkening.
    property bool dims: false
    property alias spacing: column.spacing
    property real cardWidth: 920
    readonly property real contentWidth: cardWidth - 2 * 64
    readonly property alias card: card
    // The length of the opening clip, in seconds.
    readonly property real animationIn: Theme.openTime / 1000

    function trigger(name) {
        if (name === "Show")
            opening.restart()
    }

    anchors.fill: parent

    Component.onCompleted: opening.restart()
    onVisibleChanged: if (visible) opening.restart()

    Blocker {}
    Shade { id: shade; visible: dialog.dims }

    Card {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.icon === "" ? 0 : 40
        width: dialog.cardWidth
        height: column.y + column.height + 64
        radius: Theme.dialogRadius
        edge: 16
        color: Theme.cream

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: dialog.icon !== ""
            width: 220
            height: width
            radius: width / 2
            color: Theme.peach
            border { width: 14; color: Theme.cream }

            Emoji { anchors.centerIn: parent; source: dialog.icon; size: 132 }
        }

        Label {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: dialog.icon === "" ? 52 : 136
            width: dialog.closable && dialog.icon === "" ? card.width - 280 : dialog.contentWidth
            size: Theme.titleText
        }

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: title.y + (title.text === "" ? 0 : title.height + 36)
            width: dialog.contentWidth
            spacing: 36

            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].anchors.horizontalCenter = horizontalCenter
            }
        }

        CloseButton {
            id: close
            anchors { top: parent.top; right: parent.right; margins: 32 }
            visible: dialog.closable
        }
    }

    ParallelAnimation {
        id: opening

        NumberAnimation {
            target: card; property: "scale"; from: 0.85; to: 1
            duration: Theme.openTime; easing.type: Easing.OutBack
        }
        NumberAnimation { targets: [card, shade]; property: "opacity"; from: 0; to: 1; duration: Theme.openTime / 2 }
    }
}
