import QtQuick
import "../../Controls"
import "Sampler.mjs" as Sampler

// One cell of the berry was missed, and the light bulb flies to it.
Slide {
    id: slide

    readonly property point missed: Qt.point(9, 9)
    readonly property real flight: ramp(0.9, 1.9)
    readonly property var taps: [0.7, 2.7]

    duration: 4.6

    MiniField {
        id: field
        height: tools.y
        time: slide.time
        zoom: far + (close - far) * slide.flight
        centre: slide.along([[0.9, Qt.point(7, 7)], [1.9, slide.missed]])
        selected: Sampler.berry
        stitchedAt: (column, row) => column === slide.missed.x && row === slide.missed.y ? slide.taps[1] : -1
    }

    Emoji {
        readonly property point place: field.at(slide.missed.x + 0.3, slide.missed.y - 1.4)

        x: place.x
        y: place.y
        source: "✨"
        size: 150
        scale: slide.ramp(2.9, 3.2)
    }

    MiniTools { id: tools; armed: slide.during(0.7, 1.9) ? Icons.hint : "" }

    Pointer {
        down: slide.tapping(slide.taps)
        place: slide.along([[0.1, Qt.point(700, 520)], [0.7, tools.toolAt(Icons.hint)], [2.1, tools.toolAt(Icons.hint)],
                            [2.7, field.at(slide.missed.x, slide.missed.y)], [3, field.at(slide.missed.x, slide.missed.y)],
                            [3.5, Qt.point(700, 520)]])
    }
}
