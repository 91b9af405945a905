import QtQuick
import "../../Controls"
import "Sampler.mjs" as Sampler

// The sampler is stitched from top to bottom, and each quarter opens a gift.
Slide {
    id: slide

    readonly property real start: 0.2
    readonly property real end: 2.4
    readonly property real done: Math.max(0, Math.min(1, (time - start) / (end - start)))
    readonly property bool finished: done === 1

    duration: 6
    onFinishedChanged: if (finished) confetti.burst()

    MiniField {
        y: top.height
        height: slide.height - top.height
        time: slide.time
        zoom: far
        stitchedAt: (column, row) => slide.start + (slide.end - slide.start) * (row + column / Sampler.side) / Sampler.side
    }

    Rectangle {
        id: top
        width: parent.width
        height: 160
        color: Theme.cream

        ProgressBar {
            id: bar
            anchors { left: parent.left; right: parent.right; leftMargin: 56; rightMargin: 96; verticalCenter: parent.verticalCenter }
            value: slide.done

            Repeater {
                model: [Icons.bomb, Icons.hint, Icons.wand, Icons.experience]

                Emoji {
                    required property int index
                    required property string modelData
                    readonly property real share: (index + 1) / 4
                    readonly property real reached: slide.start + share * (slide.end - slide.start)

                    anchors.verticalCenter: parent.verticalCenter
                    x: bar.width * share - size / 2
                    source: slide.time < reached ? Icons.gift : modelData
                    scale: 1 + 0.5 * Math.sin(Math.PI * slide.ramp(reached - 0.15, reached + 0.35))
                }
            }
        }
    }

    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 480
        height: 170
        radius: height / 2
        scale: slide.ramp(slide.end + 0.1, slide.end + 0.4)

        Row {
            anchors.centerIn: parent
            spacing: 36

            Emoji { source: Icons.energy; size: 120 }
            Glyph { anchors.verticalCenter: parent.verticalCenter; shape: "next"; size: 56; color: Theme.muted }
            Emoji { source: "🛋️"; size: 120 }
        }
    }

    Confetti { id: confetti; x: slide.width / 2; y: slide.height * 0.6; automatic: false; reach: 520 }
}
