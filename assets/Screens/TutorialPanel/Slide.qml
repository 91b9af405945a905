import QtQuick
import "../../Controls"

// A looping scene in which everything is a function of the time, in seconds.
Item {
    id: slide
    objectName: "slide"

    property real duration: 5
    property real time

    // 0 before the start, 1 after the end, and eased in between.
    function ramp(start: real, end: real): real {
        const t = Math.max(0, Math.min(1, (time - start) / (end - start)))
        return t * t * (3 - 2 * t)
    }

    function during(start: real, end: real): bool {
        return time >= start && time < end
    }

    // Whether a tap at one of these times is holding the pointer down.
    function tapping(times) {
        return times.some(tap => during(tap, tap + 0.25))
    }

    // The place on a route of [time, point] stops.
    function along(stops) {
        const ahead = stops.findIndex(stop => stop[0] > time)
        if (ahead <= 0)
            return stops[ahead === 0 ? 0 : stops.length - 1][1]
        const [start, from] = stops[ahead - 1]
        const [end, to] = stops[ahead]
        const t = ramp(start, end)
        return Qt.point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t)
    }

    NumberAnimation on time { from: 0; to: slide.duration; duration: slide.duration * 1000; loops: Animation.Infinite }

    // Hides the jump from the end back to the start.
    Rectangle {
        anchors.fill: parent
        z: 1
        color: Theme.white
        opacity: 1 - slide.ramp(0, 0.2) + slide.ramp(slide.duration - 0.2, slide.duration)
    }
}
