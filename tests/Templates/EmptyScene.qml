import QtQuick
import "../../assets/Controls"

Rectangle {
    anchors.fill: parent
    color: Theme.cream

    UiCanvas { objectName: "canvas" }
}
