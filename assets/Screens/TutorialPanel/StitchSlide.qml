import QtQuick
import "Sampler.mjs" as Sampler

// One cell by a tap, then two rows in one stroke.
Slide {
    id: slide

    readonly property real tap: 0.6
    // The stroke passes one cell in this time.
    readonly property real pace: 0.16
    readonly property real strokeStart: 1.4
    readonly property var stroke: [[4, 3], [5, 3], [6, 3], [7, 3], [8, 3], [9, 3], [10, 3],
                                   [10, 4], [9, 4], [8, 4], [7, 4], [6, 4], [5, 4], [4, 4]]
    readonly property var route: [[0.1, Qt.point(560, 460)], [tap, field.at(7, 2)], [tap + 0.3, field.at(7, 2)]]
        .concat(stroke.map((cell, step) => [strokeStart + step * pace, field.at(cell[0], cell[1])]))

    duration: 5

    MiniField {
        id: field
        height: colors.y
        time: slide.time
        centre: Qt.point(7, 3)
        selected: Sampler.leaf
        stitchedAt: (column, row) => {
            if (column === 7 && row === 2)
                return slide.tap
            const step = slide.stroke.findIndex(cell => cell[0] === column && cell[1] === row)
            return step < 0 ? Infinity : slide.strokeStart + step * slide.pace
        }
    }

    MiniPalette { id: colors; selected: Sampler.leaf }
    MiniMouse { down: pointer.down }

    Pointer {
        id: pointer
        down: slide.tapping([slide.tap]) || slide.during(slide.strokeStart, slide.strokeStart + slide.stroke.length * slide.pace)
        place: slide.along(slide.route)
    }
}
