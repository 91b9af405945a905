import QtQuick

// Turns the wheel and touchpad scrolling into notches. It takes no presses.
MouseArea {
    // A sideways turn is left to whatever lies beneath, unless this is set. A plain turn always counts.
    property bool takesSideways: false
    // Reports one whole notch at a time, and drops what comes while it is busy.
    property bool stepwise: false
    property bool busy: false
    property real gathered: 0

    // Positive towards the end of the content.
    signal turned(real notches)

    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        const sideways = Math.abs(wheel.angleDelta.x) > Math.abs(wheel.angleDelta.y)
        const notches = -(sideways ? wheel.angleDelta.x : wheel.angleDelta.y) / 120
        if (sideways && !takesSideways) {
            wheel.accepted = false
        } else if (!stepwise) {
            turned(notches)
        } else {
            gathered = busy ? 0 : gathered + notches
            if (Math.abs(gathered) >= 1) {
                turned(Math.sign(gathered))
                gathered = 0
            }
        }
    }
}
