import QtQuick
import Stitchery.Engine
import "../../Controls"
import "../../Field"

Card {
    id: item

    property int styleId
    property alias name: name.text
    property var colors: [Theme.rose, Theme.gold, Theme.green, Theme.violet]

    objectName: "style" + styleId
    width: 312
    height: 290

    Attach {
        type: "PixelStyleItemView"
        property int styleId: item.styleId
        property Item frame: frame
        property Item button: button
        property Item text: action
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        columns: 4

        Repeater {
            model: 8

            Swatch {
                required property int index

                width: 64
                height: 64
                source: FieldArt.styles[item.styleId]
                color: item.colors[index % 4]
            }
        }
    }

    Label { id: name; x: 16; y: 160; width: item.width - 32; height: 48; singleLine: true; size: 32 }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        visible: false
        radius: item.radius
        color: "transparent"
        border { width: 8; color: Theme.green }

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; y: 218; shape: "check"; size: 48; color: Theme.green }
    }

    // The whole card takes the tap.
    Tappable {
        id: button
        objectName: "use"
        anchors.fill: parent

        Rectangle {
            x: 28
            y: 214
            width: item.width - 2 * x
            height: 56
            radius: height / 2
            color: Theme.lilac

            Label { id: action; anchors { fill: parent; margins: 8 } singleLine: true; size: 30; color: Theme.violet }
        }
    }
}
