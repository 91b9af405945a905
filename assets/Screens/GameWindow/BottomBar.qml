import QtQuick
import "../../Controls"

Item {
    id: bar

    readonly property alias bomb: bomb
    readonly property alias hint: hint
    readonly property alias wand: wand
    readonly property alias styles: styles
    readonly property alias colors: colors

    component Tool: Tappable {
        property alias icon: emoji.source
        readonly property alias face: face

        width: (parent.width - 3 * Theme.gap) / 4
        height: 120

        Card { id: face; anchors.fill: parent }
        Emoji { id: emoji; anchors.centerIn: parent; size: 100 }
    }

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 376

    // It runs on below the UI, over the strip that a long screen keeps free.
    Rectangle {
        anchors { fill: parent; bottomMargin: -100 }
        color: Theme.cream

        Blocker {}
        Rectangle { width: parent.width; height: 4; color: Theme.line }
    }

    Snapshot {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: Math.min(bar.width - 2 * Theme.margin, 1120)
            spacing: Theme.gap

            Tool { id: bomb; objectName: "bomb"; icon: Icons.bomb }
            Tool { id: hint; objectName: "hint"; icon: Icons.hint }
            Tool { id: wand; objectName: "wand"; icon: Icons.wand }
            Tool { id: styles; objectName: "styles"; icon: Icons.logo }
        }

        PaletteStrip {
            id: colors
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
        }
    }
}
