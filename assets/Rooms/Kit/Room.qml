import QtQuick
import Stitchery.Engine
import "Shell.mjs" as Shell

// Two walls, a floor and a window, furnished with the pieces declared inside it.
// The floor is 100 by 100: x runs along the right wall, y along the left one, and the walls are 66 high.
Item {
    id: room

    // The pieces in the order in which the player earns them. The last is never revealed, so it is left empty.
    default property list<Item> items

    property string wallTint
    property string dadoTint
    property string floorTint
    property string rimTint
    // Patterns from Shell.mjs.
    property var wallpaper
    property var dado: Shell.panels
    property var flooring: Shell.planks
    property alias window: windowPiece

    width: 1080
    height: 1080
    anchors.centerIn: parent

    Component.onCompleted: {
        for (let i = 0; i < items.length; ++i)
            items[i].parent = room;
    }

    Attach { type: "RoomView"; property list<Item> transforms: room.items }

    Piece { art: painter => Shell.shell(painter, room); scale: 1; z: -3 }
    Piece { id: windowPiece; art: Shell.window; tint: room.rimTint; scale: 1; z: -2 }
}
