pragma Singleton
import QtQuick

// The pictures that the field shares with the game window.
QtObject {
    // The numbers 1 to 36, six to a row.
    readonly property string numbers: Qt.resolvedUrl("Numbers.svg")
    readonly property string mystery: Qt.resolvedUrl("Mystery.svg")

    // By style id. Shaders/Shade.glsl says how their greys become a colour.
    readonly property var styles: ["CrossStitch", "Block", "Disk", "Chocolate", "Tile", "PopIt", "Pyramid", "Heart", "Knitting"]
        .map(name => Qt.resolvedUrl("Styles/" + name + ".svg").toString())
}
