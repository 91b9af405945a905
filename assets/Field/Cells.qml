import QtQuick
import Stitchery.Engine
import "../Controls"

// The quad that draws every cell. The properties with an underscore come from the game's material.
ShaderEffect {
    id: cells

    // The quad's side in the window's pixels.
    property real windowPixels: 1

    readonly property Picture _Pattern: pattern
    readonly property Picture _Progress: progress
    readonly property Item _CellTexture: style
    property point _CellTextureTiling: Qt.point(1, 1)
    property real _SizeX: 0
    property real _SizeY: 0
    property real _HighLightX: -1
    property real _HighLightY: -1
    // The zoom, from 0 at the farthest to 1 at the closest.
    property real _Transparent: 0

    readonly property Item numbers: sheet
    readonly property point cellPixels: Qt.point(Math.max(windowPixels * _SizeX, 1), Math.max(windowPixels * _SizeY, 1))
    readonly property point tilePixels: Qt.point(Math.round(cellPixels.x), Math.round(cellPixels.y))
    readonly property real numberPixels: Math.min(tilePixels.x, tilePixels.y)
    readonly property real linePixels: numberPixels < 64 ? 1 : 2

    // Below this many pixels a cell can show its colour and nothing more.
    readonly property int smallestDetailedCell: 7
    readonly property bool overview: numberPixels < smallestDetailedCell

    // The marks come first, to show where the current colour is. The numbers are whole just as painting begins to work.
    readonly property real markStrength: ramp(0.1, 0.6, _Transparent)
    readonly property real detail: ramp(0.8, 0.889, _Transparent)
    readonly property real styleStrength: ramp(smallestDetailedCell, 12, numberPixels)

    readonly property color paperColor: "#fffdfa"
    readonly property color markColor: Qt.tint(paperColor, Qt.alpha(Theme.violet, 0.42))
    readonly property color lineColor: Qt.alpha(Theme.ink, 0.2)
    readonly property color numberColor: Theme.muted
    readonly property color markedNumberColor: Theme.ink

    function ramp(from, to, value) {
        return Math.max(0, Math.min(1, (value - from) / (to - from)));
    }

    // The pictures are rendered at twice the cell's size. The shader's one bilinear sample is then the mean of four
    // texels, which is sharper and far cheaper than mipmaps.
    function renderedSide(pixels) {
        return Math.min(2 * Math.max(pixels, smallestDetailedCell), 128);
    }

    objectName: "cells"
    blending: detail < 1
    fragmentShader: Paths.shaders + (overview ? "FieldOverview.frag.qsb" : "Field.frag.qsb")

    Picture { id: pattern }
    Picture { id: progress }

    ShaderEffectSource {
        id: style

        property alias sprite: stylePicture.sprite

        textureSize: Qt.size(cells.renderedSide(cells.tilePixels.x), cells.renderedSide(cells.tilePixels.y))
        sourceItem: Picture {
            id: stylePicture
            width: 128
            height: 128
        }
    }
    ShaderEffectSource {
        id: sheet

        readonly property int side: 6 * cells.renderedSide(cells.numberPixels)

        textureSize: Qt.size(side, side)
        sourceItem: Picture {
            width: 768
            height: 768
            source: FieldArt.numbers
        }
    }
}
