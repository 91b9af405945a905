import QtQuick
import Stitchery.Engine
import "../Controls"
import "RewardedVideo"

// A small picture is stitched while a kitten plays with the yarn.
Rectangle {
    id: video

    // From 0 to 1 over the countdown.
    property real progress: 0
    property int secondsLeft: 0
    // How many videos came before this one, so that the motifs take turns.
    property int showing: 0
    readonly property bool done: progress >= 1

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lilac }
        GradientStop { position: 1; color: Theme.peach }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.openTime }

    Attach { type: "RewardedVideoScreen"; property Item closeButton: close }
    Blocker {}
    Motifs { id: motifs }

    Card {
        id: countdown
        anchors { left: parent.left; top: parent.top; margins: Theme.margin }
        width: close.width
        height: width
        radius: width / 2
        edge: 8
        color: video.done ? Theme.green : Theme.violet

        Label {
            objectName: "countdown"
            anchors { centerIn: parent; verticalCenterOffset: 3 }
            visible: !video.done
            text: video.secondsLeft
            singleLine: true
            size: 48
            color: Theme.white
        }

        Glyph { anchors.centerIn: parent; visible: video.done; shape: "check"; color: Theme.white }
    }

    ProgressBar {
        anchors { left: countdown.right; right: close.left; verticalCenter: countdown.verticalCenter; margins: 36 }
        value: video.progress
        color: Theme.white
        fillColor: countdown.color
    }

    CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: Theme.margin } }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: hoop.top; bottomMargin: 270 }
        text: qsTrId(video.done ? "rewarded_video_done" : "rewarded_video_title")
        size: 72
    }

    Hoop {
        id: hoop
        anchors { centerIn: parent; verticalCenterOffset: -20 }
        scale: video.done ? 1.48 : 1.4
        rows: motifs.all[video.showing % motifs.all.length]
        threads: motifs.threads
        cell: 32
        progress: video.progress * stitches.length

        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }

        Emoji {
            readonly property var stitch: hoop.stitches[Math.min(Math.floor(hoop.progress), hoop.stitches.length - 1)]

            x: hoop.origin.x + (stitch.x + 0.5) * hoop.cell
            y: hoop.origin.y + (stitch.y + 0.5) * hoop.cell - height - 10 * Math.abs(Math.sin(video.progress * 70))
            source: "🪡"
            size: 110
            opacity: video.done ? 0 : 1

            Behavior on opacity { NumberAnimation {} }
        }

        Repeater {
            model: 6

            Emoji {
                required property int index
                readonly property real angle: (index + 0.15) * Math.PI / 3

                x: (hoop.width - width) / 2 + 310 * Math.cos(angle)
                y: (hoop.height - height) / 2 + 310 * Math.sin(angle)
                source: "✨"
                size: index % 2 ? 64 : 88
                scale: video.done ? 1 : 0

                Behavior on scale { NumberAnimation { duration: 300 + 50 * index; easing.type: Easing.OutBack } }
            }
        }
    }

    YarnChase {
        id: chase
        anchors { horizontalCenter: parent.horizontalCenter; top: hoop.bottom; topMargin: 220 }
        progress: video.progress
    }

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: chase.bottom; topMargin: 56 }
        width: 800
        visible: !video.done
        text: qsTrId("rewarded_video_hint")
        color: Theme.muted
    }
}
