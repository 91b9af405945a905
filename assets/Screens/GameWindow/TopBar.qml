import QtQuick
import "../../Controls"

Rectangle {
    readonly property alias back: back
    readonly property alias settings: settings
    readonly property alias percent: percent
    readonly property alias progress: progress
    readonly property list<Item> milestones: [quarter, half, threeQuarters, whole]

    component Milestone: Emoji {
        property int percent

        objectName: "milestone" + percent
        x: parent.width * percent / 100 - width / 2
        y: (parent.height - height) / 2 - 4
        size: 80
        source: Icons.gift
    }

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 184
    color: Theme.cream

    Blocker {}
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 4; color: Theme.line }

    Snapshot {
        RoundButton { id: back; objectName: "back"; x: 40; y: 38; shape: "back" }

        Label {
            id: percent
            objectName: "percent"
            // A small pattern has no bar, and its percentage takes the middle.
            x: progress.visible ? back.x + back.width + 8 : (parent.width - width) / 2
            anchors { verticalCenter: back.verticalCenter; verticalCenterOffset: 4 }
            width: 156
            wrapMode: Text.NoWrap
            size: 52
            text: "0%"
        }

        ProgressBar {
            id: progress
            objectName: "progress"
            x: 308
            anchors { verticalCenter: back.verticalCenter; verticalCenterOffset: 4 }
            width: settings.x - x - 64
            maximum: 100

            Milestone { id: quarter; percent: 25 }
            Milestone { id: half; percent: 50 }
            Milestone { id: threeQuarters; percent: 75 }
            Milestone { id: whole; percent: 100 }
        }

        RoundButton {
            id: settings
            objectName: "settings"
            x: parent.width - width - back.x
            y: back.y
            icon: Icons.settings
        }
    }
}
