import QtQuick
import Stitchery.Engine
import "../../Controls"

// A cloth-bound book, seen a little from below so that its pages show.
Tappable {
    id: book
    objectName: "book"

    readonly property real spine: width * 0.12
    readonly property color shadow: Qt.darker(binding.color, 1.3)

    pressedScale: 1

    Attach {
        type: "BookItemView"
        property Item bg: bg
        property Item preview: preview
        property Item loadingText: loading
        property Item nameText: name
        property Item progressText: owned
        property Item binding: binding
        property var bindingColors: [Theme.green, Theme.rose, Theme.violet, Qt.color("#2f9bc9"), Qt.color("#e8833a"), Qt.color("#b8509e"), Qt.color("#4f69c6")]
    }

    Item {
        id: bg

        x: 8
        width: book.width - 16
        height: book.width * 1.2

        // The back cover, the pages and the ribbon between them.
        Rectangle { anchors.fill: parent; radius: 30; color: book.shadow }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 10; bottomMargin: 12 }
            height: 70
            radius: 20
            color: Theme.cream

            Rectangle { x: 14; y: 44; width: parent.width - 20; height: 3; color: Theme.line }
            Rectangle { x: 14; y: 56; width: parent.width - 24; height: 3; color: Theme.line }
        }
        Picture { x: book.spine + 16; y: bg.height - 52; width: 48; height: 96; source: Qt.resolvedUrl("ribbon.svg") }

        Rectangle {
            id: binding

            width: bg.width
            height: bg.height - 50
            radius: 26

            Rectangle { x: book.spine - 6; width: 6; height: parent.height; color: book.shadow }
            Rectangle { x: book.spine; width: 5; height: parent.height; color: Theme.white; opacity: 0.25 }

            Repeater {
                model: [0.1, 0.14, 0.84, 0.88]

                Rectangle {
                    required property real modelData

                    y: binding.height * modelData
                    width: book.spine - 6
                    height: 9
                    color: Theme.gold
                }
            }

            Rectangle {
                id: plate

                x: book.spine + 32
                y: 32
                width: binding.width - x - 30
                height: width
                radius: 14
                color: Theme.cream

                Rectangle {
                    id: loading
                    anchors.fill: preview
                    color: Theme.lilac

                    Label { anchors.centerIn: parent; text: qsTrId("loading"); size: Theme.smallText; color: Theme.muted }
                }
                Picture { id: preview; objectName: "preview"; anchors { fill: parent; margins: 12 } }
            }

            Label {
                id: name
                objectName: "name"
                anchors { left: plate.left; right: plate.right; top: plate.bottom; bottom: parent.bottom }
                singleLine: true
                size: 46
                color: Theme.white
            }
        }

        Label {
            id: owned
            objectName: "owned"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 20 }
            singleLine: true
            color: Theme.muted
        }
    }
}
