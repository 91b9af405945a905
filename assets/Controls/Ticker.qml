import QtQuick

// Ticks with every frame while it runs. Unlike a FrameAnimation it tells the game's time, not the wall clock's.
NumberAnimation {
    id: ticker

    property real elapsed: 0
    property real previous: 0

    signal ticked(real seconds)

    target: ticker
    property: "elapsed"
    from: 0
    to: 3600
    duration: to * 1000
    loops: Animation.Infinite
    onElapsedChanged: {
        const seconds = elapsed - previous
        previous = elapsed
        if (seconds > 0)
            ticked(seconds)
    }
}
