import QtQuick
import Stitchery.Engine

// A style's picture in one colour, shaded as the field shades it.
ShaderEffect {
    property alias source: light.source
    property alias sprite: light.sprite
    property color color: "white"
    readonly property Picture picture: light

    fragmentShader: Paths.shaders + "Swatch.frag.qsb"

    Picture { id: light }
}
