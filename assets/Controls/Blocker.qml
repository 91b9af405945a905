import QtQuick

// Keeps presses, the wheel and hovering from whatever lies beneath it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
