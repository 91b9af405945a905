import QtQuick
import Stitchery.Engine
import "../Controls"

Splash {
    sewing: true
    caption: qsTrId("loading")

    Attach { type: "WindowView" }
    Attach { type: "LoadingWindowView" }

    Blocker {}
}
