import QtQuick
import "../../Controls"

// A magnifying glass with a minus.
RoundButton {
    objectName: "zoomOut"
    size: 108
    color: Theme.violet

    Rectangle { x: 60; y: 66; width: 26; height: 9; radius: 4; rotation: 45; color: Theme.white }
    Rectangle {
        x: 24
        y: 22
        width: 50
        height: 50
        radius: 25
        color: "transparent"
        border { width: 7; color: Theme.white }

        Rectangle { anchors.centerIn: parent; width: 22; height: 6; radius: 3; color: Theme.white }
    }
}
