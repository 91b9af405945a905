import QtQuick
import Stitchery.Engine

EffectCell {
    id: effect

    property alias type: animation.type
    // The picture of the left stroke; the right one is its mirror image.
    property string stroke
    // In cells.
    property real strokeSize: 1

    component Centered: Swatch {
        x: -width / 2
        y: -width / 2
        height: width
    }

    Attach {
        id: animation
        property list<Item> coloredObjects: [cloth, left, right]
        property Item leftStitch: left
        property Item rightStitch: rightHolder
        property real animSpeed: 0.18
    }

    Centered {
        id: cloth
        width: effect.side
        source: Qt.resolvedUrl("Cloth.svg")
    }
    Centered {
        id: left
        z: 1
        width: effect.side * effect.strokeSize
        source: effect.stroke
    }
    Item {
        id: rightHolder

        Centered {
            id: right
            width: left.width
            source: effect.stroke
            transform: Scale { xScale: -1; origin.x: right.width / 2 }
        }
    }
}
