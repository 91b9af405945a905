import QtQuick

// Covers its parent, which is in screen pixels, and gives its children UI units. It sizes itself: do not anchor it.
Item {
    // 0 keeps the reference width of 1080, 1 the reference height of 1920.
    property real match: 0.5
    // Off, it is the input lock.
    property bool raycasts: true

    scale: Math.pow(parent.width / 1080, 1 - match) * Math.pow(parent.height / 1920, match)
    transformOrigin: Item.TopLeft
    width: parent.width / scale
    height: parent.height / scale

    Blocker { z: Number.MAX_VALUE; visible: !parent.raycasts }
}
