import QtQuick
import Stitchery.Engine

// A style's picture in one colour, shaded as the field shades it.
ShaderEffect {
    property alias source: light.source
    property alias sprite: light.sprite
    property color color: "white"
    readonly property Picture picture: light

    fragmentShader: Paths.shaders + "Swatch.frag.qsb"

    // Only the shader shows it. Transparent, it still hands its texture over but costs no draw call of its own.
    Picture { id: light; opacity: 0 }
}
