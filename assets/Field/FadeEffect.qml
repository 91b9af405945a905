import QtQuick
import Stitchery.Engine

EffectCell {
    id: effect

    Attach {
        type: "DrawEffectOther"
        property Item coloredObjects: swatch
        property real animSpeed: 0.25
        property var styles: FieldArt.styles
    }

    // The cell beneath is painted already, so the picture fades in over a white flash.
    Rectangle {
        x: -effect.side / 2
        y: x
        width: effect.side
        height: width

        Swatch {
            id: swatch
            anchors.fill: parent
        }
    }
}
