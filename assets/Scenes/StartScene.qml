import QtQuick
import Stitchery.Engine
import "../Controls"

Item {
    anchors.fill: parent

    Attach { type: "AppStartComponent" }

    UiCanvas {
        Splash {}
    }
}
