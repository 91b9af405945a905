import QtQuick
import Stitchery.Engine
import "../../Controls"

// A coloured card that announces something: a title and a caption, and an emoji beside them.
Card {
    id: banner

    property alias title: title.text
    property alias caption: caption.text
    property alias icon: emoji.source

    radius: 44

    // A running stitch around the emoji.
    Picture {
        id: halo

        x: banner.width - width - 32
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(280, banner.height - 20)
        height: width
        source: Qt.resolvedUrl("Art/halo.svg")

        Emoji { id: emoji; anchors.centerIn: parent; size: halo.width * 0.77 }
    }
    Label {
        id: title

        x: 56
        y: (banner.height - height - 12 - caption.height) / 2
        width: halo.x - x - 12
        height: 84
        horizontalAlignment: Text.AlignLeft
        singleLine: true
        size: 68
        color: Theme.white
    }
    Label {
        id: caption

        anchors { left: title.left; right: title.right; top: title.bottom; topMargin: 12 }
        horizontalAlignment: Text.AlignLeft
        size: 34
        color: Theme.white
        opacity: 0.9
    }
}
