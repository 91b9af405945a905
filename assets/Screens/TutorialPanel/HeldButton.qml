import QtQuick
import "../../Controls"

// The next button. While the code holds it back, a seam is sewn across its place to show that it is on its way.
Item {
    property alias text: button.text
    readonly property alias button: button

    width: 560
    height: 128

    Rectangle {
        id: seam

        readonly property int stitches: 8
        property real progress

        anchors.fill: parent
        visible: !container.visible
        radius: height / 2
        color: Theme.edgeOf(Theme.violet)

        NumberAnimation on progress { running: seam.visible; from: 0; to: seam.stitches; duration: 3000 }

        Row {
            anchors.centerIn: parent
            spacing: 18

            Repeater {
                model: seam.stitches

                Stitch {
                    required property int index
                    size: 40
                    color: Theme.gold
                    sewn: Math.max(0, Math.min(1, seam.progress - index))

                    Rectangle { anchors.centerIn: parent; z: -1; width: 12; height: 12; radius: 6; color: Theme.violet }
                }
            }
        }
    }

    Item {
        id: container
        anchors.fill: parent
        visible: false

        NumberAnimation on scale {
            running: container.visible
            from: 0.85; to: 1; duration: Theme.openTime; easing.type: Easing.OutBack
        }

        PillButton { id: button; objectName: "next"; anchors.fill: parent; color: Theme.white; textSize: 48 }
    }
}
