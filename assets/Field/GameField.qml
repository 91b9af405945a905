import QtQuick
import Stitchery.Engine
import "../Controls"

// The pattern in the camera's world, in world units. Its parent is the `world` of a WorldCamera.
Item {
    id: field

    readonly property real windowPixels: parent ? width * parent.windowPixelsPerUnit : 1

    objectName: "field"
    x: -2
    y: -2
    width: 4
    height: 4

    Attach {
        type: "GameFieldView"
        property Item pixelArtRenderer: cells
        property Item previewRenderer: preview
        property color mysteryColor: Qt.lighter(Theme.violet, 1.3)
        property Item effectsPool: field
    }
    Attach {
        type: "EffectsPool"
        property list<Component> template: [
            Component {
                StrokeEffect {
                    type: "DrawEffectStitch"
                    stroke: Qt.resolvedUrl("Thread.svg")
                }
            },
            Component {
                FadeEffect {}
            },
            Component {
                StrokeEffect {
                    type: "DrawEffectKnitting"
                    stroke: Qt.resolvedUrl("Yarn.svg")
                    strokeSize: 1.4
                }
            }
        ]
    }

    // The mount: a white margin on a lower edge, like every card.
    Rectangle {
        x: mount.x - 0.01
        y: mount.y - 0.01
        width: mount.width + 0.02
        height: mount.height + 0.06
        color: Theme.line
    }
    Rectangle {
        id: mount
        anchors.fill: parent
        anchors.margins: -0.1
        color: cells.paperColor
    }

    ShaderEffect {
        id: preview

        readonly property Picture _Picture: picture
        property color _Tint: "white"
        readonly property real pixelSize: 1 / (field.windowPixels * scale)
        // A mystery, the one preview that is scaled, has no colours to hold back.
        readonly property real saturation: scale > 1 ? 1.6 : 0.45

        objectName: "preview"
        anchors.fill: parent
        // Once the cells cover it, it is not worth drawing.
        opacity: 1 - Math.pow(cells.detail, 4)
        fragmentShader: Paths.shaders + "Preview.frag.qsb"

        Attach { type: "Renderer" }
        Picture { id: picture }
    }

    Cells {
        id: cells
        anchors.fill: parent
        windowPixels: field.windowPixels

        Attach { type: "Renderer" }
    }
}
