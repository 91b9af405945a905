import QtQuick
import "../../Controls"

// Where a finger meets the screen. It is centred on its position.
Item {
    Rectangle {
        anchors.centerIn: parent
        width: 120
        height: width
        radius: width / 2
        color: Qt.alpha(Theme.violet, 0.55)
        border { width: 8; color: Theme.white }
    }
}
