import QtQuick
import Stitchery.Engine

// The frame of a window that sells patterns: it covers the lobby, and has a header above its pages.
Item {
    id: window

    property alias icon: emoji.source
    property alias title: title.text

    // The parent for the pages.
    readonly property alias body: body
    // The icon and the title, for a page that brings a heading of its own to hide.
    readonly property alias heading: heading
    readonly property alias coins: coins.label
    readonly property alias closeButton: close
    readonly property alias panel: panel
    // The length of the opening clip, in seconds.
    readonly property real animationIn: Theme.openTime / 1000

    anchors.fill: parent

    Attach { type: "WindowView"; property bool isPopUp: true; property bool dimsBackground: false }

    Shade { color: Theme.cream; Blocker {} }

    Item {
        id: panel

        anchors.fill: parent
        transform: Translate { NumberAnimation on y { from: 80; to: 0; duration: Theme.openTime; easing.type: Easing.OutCubic } }

        NumberAnimation on opacity { from: 0; to: 1; duration: Theme.openTime }

        Item { id: body; anchors { fill: parent; topMargin: header.height } }

        Item {
            id: header

            width: parent.width
            height: Theme.lobbyHudHeight

            Item {
                id: heading

                anchors { left: parent.left; right: coins.left; leftMargin: 44; rightMargin: Theme.gap; verticalCenter: close.verticalCenter }
                height: Theme.touchTarget

                Emoji { id: emoji }
                Label {
                    id: title
                    anchors { fill: parent; leftMargin: 120; topMargin: 8 }
                    horizontalAlignment: Text.AlignLeft
                    singleLine: true
                    size: Theme.titleText
                }
            }

            Counter {
                id: coins
                objectName: "coins"
                anchors { right: close.left; rightMargin: Theme.gap; verticalCenter: close.verticalCenter }
                width: 256
                icon: Icons.coin
            }

            CloseButton { id: close; anchors { right: parent.right; rightMargin: 44 } y: 32 }
        }
    }
}
