import QtQuick
import "../../Controls"

// A hand whose fingertip is at a place on the slide.
Item {
    id: pointer

    property point place
    property bool down

    x: place.x
    y: place.y

    TouchMark {
        scale: pointer.down ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Theme.pressTime } }
    }

    Emoji {
        x: -0.37 * size
        y: -0.04 * size
        source: "👆"
        size: pointer.down ? 170 : 190

        Behavior on size { NumberAnimation { duration: Theme.pressTime } }
    }
}
