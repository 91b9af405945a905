import QtQuick
import "../../Controls"
import "Sampler.mjs" as Sampler

MiniBar {
    id: bar

    property int selected

    function colorAt(number) {
        return at(number - 1)
    }

    buttonWidth: 124
    count: Sampler.threads.length - 1

    Repeater {
        model: bar.count

        Rectangle {
            id: swatch

            required property int index
            readonly property int number: index + 1
            readonly property bool chosen: number === bar.selected

            width: bar.buttonWidth
            height: width
            radius: width / 2
            color: Sampler.threads[number]
            border { width: chosen ? 9 : 5; color: chosen ? Theme.ink : Theme.line }
            scale: chosen ? 1.15 : 1

            Behavior on scale { NumberAnimation { duration: 150 } }

            Label {
                anchors.centerIn: parent
                text: swatch.number
                size: 52
                font.family: Theme.numberFont
                color: swatch.color.hslLightness > 0.65 ? Theme.ink : Theme.white
            }
        }
    }
}
