import QtQuick
import Stitchery.Engine
import "../../Controls"
import "../../Field"

// A sheet over the lower half of the screen, so that the field above it shows each choice at once.
Item {
    id: panel

    objectName: "stylePanel"
    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) opening.restart()

    Attach {
        type: "PixelStyleView"
        property var styles: FieldArt.styles
        property var pixelViews: Array.from(grid.children)
        property Item closeButton: close
    }

    Blocker {}

    Rectangle {
        id: sheet

        readonly property real shownHeight: grid.y + grid.height + 44

        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.height - shownHeight
        width: panel.width + 2 * border.width
        height: shownHeight + 200
        radius: Theme.dialogRadius
        color: Theme.cream
        border { width: 4; color: Theme.line }
        transform: Translate { id: slide }

        Label {
            anchors { left: grid.left; right: close.left; verticalCenter: close.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            singleLine: true
            size: Theme.titleText
            text: qsTrId("style_title")
        }

        CloseButton { id: close; anchors.right: grid.right; y: 32 }

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            y: 164
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap + Theme.edge

            StyleItem { styleId: 0; name: qsTrId("style_cross_stitch") }
            StyleItem { styleId: 1; name: qsTrId("style_block") }
            StyleItem { styleId: 2; name: qsTrId("style_disk") }
            StyleItem { styleId: 3; name: qsTrId("style_chocolate"); colors: ["#7b4a2d", "#f3e3c3", "#b5773f", "#47281a"] }
            StyleItem { styleId: 4; name: qsTrId("style_tile") }
            StyleItem { styleId: 5; name: qsTrId("style_pop_it") }
            StyleItem { styleId: 6; name: qsTrId("style_pyramid") }
            StyleItem { styleId: 7; name: qsTrId("style_heart") }
            StyleItem { styleId: 8; name: qsTrId("style_knitting") }
        }
    }

    NumberAnimation {
        id: opening
        target: slide; property: "y"; from: sheet.shownHeight; to: 0
        duration: Theme.openTime; easing.type: Easing.OutCubic
    }
}
