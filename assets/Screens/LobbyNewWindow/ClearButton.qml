import QtQuick
import Stitchery.Engine
import "../../Controls"

// It deletes at once, so it keeps to a corner, away from taps that are meant to open the pattern.
Tappable {
    objectName: "clear"
    x: 8
    y: 8
    width: 84
    height: 84
    visible: false

    Picture { anchors.fill: parent; source: Qt.resolvedUrl("Art/clear.svg") }
}
