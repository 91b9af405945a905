import QtQuick
import "Sampler.mjs" as Sampler

// The hand takes hold of a cell of another colour, and the cloth follows.
Slide {
    id: slide

    MiniField {
        id: field
        selected: Sampler.leaf
        stitchedAt: (column, row, number) => number !== Sampler.leaf && column + row > 14 ? -1 : Infinity
        centre: slide.along([[0.8, Qt.point(4.5, 4)], [1.9, Qt.point(9, 8.5)], [2.5, Qt.point(9, 8.5)],
                             [3.6, Qt.point(9.5, 4.5)]])
    }

    MiniMouse { down: pointer.down }

    Pointer {
        id: pointer
        down: slide.during(0.6, 3.8)
        place: slide.along([[0.1, Qt.point(440, 440)], [0.6, field.at(7, 6)]])
    }
}
