import QtQuick

// A disc with an emoji (icon) or a line symbol (shape, see Glyph).
Tappable {
    id: button

    property string icon
    property string shape
    property real size: Theme.touchTarget
    property alias color: face.color
    property alias shapeColor: glyph.color

    implicitWidth: size
    implicitHeight: size

    Card { id: face; anchors.fill: parent; radius: height / 2; edge: 8 }
    Emoji { anchors.centerIn: parent; source: button.icon; size: button.size * 0.64 }
    Glyph { id: glyph; anchors.centerIn: parent; shape: button.shape; size: button.size * 0.4 }
}
