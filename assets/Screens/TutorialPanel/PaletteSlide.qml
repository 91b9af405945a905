import QtQuick
import "Sampler.mjs" as Sampler

Slide {
    id: slide

    readonly property var taps: [0.7, 1.9, 3.1]
    readonly property int selected: [0, Sampler.berry, Sampler.leaf, Sampler.seed][taps.filter(tap => tap <= time).length]

    duration: 4.6

    MiniField { height: colors.y; centre: Qt.point(5.5, 5); selected: slide.selected }
    MiniPalette { id: colors; selected: slide.selected }

    Pointer {
        down: slide.tapping(slide.taps)
        place: slide.along([[0.1, Qt.point(420, 480)],
                            [0.7, colors.colorAt(Sampler.berry)], [1.4, colors.colorAt(Sampler.berry)],
                            [1.9, colors.colorAt(Sampler.leaf)], [2.6, colors.colorAt(Sampler.leaf)],
                            [3.1, colors.colorAt(Sampler.seed)]])
    }
}
