import QtQuick
import Stitchery.Engine
import "../Controls"

// The main camera, with the limits within which the player moves it.
WorldCamera {
    id: view

    objectName: "camera"
    // PanAndZoom reads the touches on the field, and nothing in it takes a press. Disabled, the whole field is passed
    // over when Qt and the engine look for what a touch is over, which they do on every move of a finger.
    enabled: false
    worldY: -1

    Attach {
        type: "PanAndZoom"
        property Item camera: view
        // Every corner of the field can be brought to the middle of the screen.
        property bool useBounds: true
        property real boundMinX: -2
        property real boundMaxX: 2
        property real boundMinY: -2
        property real boundMaxY: 2
        // Here a cell of a pattern 140 cells wide is 98 units: a full touch target.
        property real minZoom: 0.28
        property real maxZoom: 5
        property real mouseScrollSpeed: 1.25
    }
}
