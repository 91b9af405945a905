import QtQuick

// Paper scraps that burst from this item's position and flutter down. Between bursts there are none.
Item {
    id: confetti

    property int count: 56
    // How far the fastest scraps are thrown.
    property real reach: 760
    // Whether it bursts as soon as it is made.
    property bool automatic: true

    function burst() {
        flight.restart()
    }

    // A fixed scatter between 0 and 1, so that a screen looks the same in every test run.
    function scatter(index: int, trait: int): real {
        return Math.abs(Math.sin(index * 12.9898 + trait * 78.233) * 43758.5453) % 1
    }

    QtObject {
        id: clock

        // One burst runs from 0 to 1.
        property real time
        // The air soon brakes the throw, and from then on the scraps only sink.
        readonly property real thrown: 1 - Math.exp(-7 * time)
    }

    NumberAnimation { id: flight; target: clock; property: "time"; from: 0; to: 1; duration: 2600 }

    opacity: Math.min(1, (1 - clock.time) * 4)
    Component.onCompleted: if (automatic) burst()

    Repeater {
        model: flight.running ? confetti.count : 0

        Rectangle {
            required property int index
            readonly property real angle: Math.PI * (1.25 * index / confetti.count - 0.125)
            readonly property real distance: confetti.reach * (0.3 + 0.7 * confetti.scatter(index, 1))
            readonly property real sinking: 600 + 700 * confetti.scatter(index, 2)
            readonly property real spin: 24 * (confetti.scatter(index, 3) - 0.5)
            readonly property bool isDot: index % 4 === 0

            x: Math.cos(angle) * distance * clock.thrown + 24 * Math.sin(spin * clock.time)
            y: sinking * clock.time * clock.time - Math.sin(angle) * distance * clock.thrown
            width: isDot ? 24 : 38
            height: isDot ? 24 : 18
            radius: isDot ? 12 : 5
            rotation: index * 47 + spin * clock.time * 60
            color: [Theme.rose, Theme.gold, Theme.green, Theme.violet, Theme.peach][index % 5]
        }
    }
}
