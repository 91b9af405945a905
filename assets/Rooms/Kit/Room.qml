import QtQuick
import Stitchery.Engine
import "../../Controls"
import "Shell.mjs" as Shell

// Two walls, a floor and a window, furnished with the pieces declared inside it.
// The floor is 100 by 100: x runs along the right wall, y along the left one, and the walls are 66 high.
Item {
    id: room

    // The pieces in the order in which the player earns them. The last is never revealed, so it is left empty.
    default property list<Item> items

    property alias title: title.text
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
    // The title stands above the room's square, and is fitted in with it.
    anchors.verticalCenterOffset: 50 * scale
    scale: parent ? Math.min(parent.width / width, parent.height / (height + 120)) : 1

    function celebrate(piece: Item) {
        sparkle.burstAt(piece)
    }

    Component.onCompleted: {
        for (let i = 0; i < items.length; ++i)
            items[i].parent = room;
    }

    Attach { type: "RoomView"; property list<Item> transforms: room.items }

    NumberAnimation on opacity { running: room.visible; from: 0; to: 1; duration: Theme.openTime }

    Label { id: title; y: -84; width: room.width; singleLine: true; size: Theme.titleText }
    Sparkle { id: sparkle; z: Number.MAX_VALUE }

    Piece { art: painter => Shell.shell(painter, room); scale: 1; z: -3 }
    Piece { id: windowPiece; art: Shell.window; tint: room.rimTint; scale: 1; z: -2 }
}
