import QtQuick
import "Painter.mjs" as Painting

// One thing in a room. The item is a mere point where the thing stands or hangs, so it grows from there.
Item {
    id: piece

    // A function of a Painter and this piece, which draws the thing with its back to the right wall.
    property var art
    // Room coordinates [x, y, height], counted from the base if there is one.
    property var at: [0, 0, 0]
    // What the thing stands on. It is always drawn over that.
    property Item base
    // Puts the thing's back to the left wall.
    property bool turned: place[0] === 0 && place[1] > 0
    // Flat things, such as rugs and whatever hangs on a wall, are drawn behind all furniture.
    property bool flat: place[0] === 0 || place[1] === 0
    property real size: 1

    // What the art may ask for.
    property string tint
    property string accent
    property real span
    property var motif

    readonly property var place: base ? at.map((offset, axis) => offset + base.place[axis]) : at
    readonly property real depth: place[0] + place[1]
    readonly property bool earned: scale > 0
    readonly property bool shown: visible && earned

    function sketchIfShown() {
        if (!shown || !art || picture.active)
            return;
        picture.painter = new Painting.Painter(turned, size);
        art(picture.painter, piece);
        picture.active = true;
    }

    x: 540 + Painting.project(place[0], place[1], place[2])[0]
    y: 450 + Painting.project(place[0], place[1], place[2])[1]
    z: base ? base.z + depth / 1000 : flat ? -1 : depth
    scale: 0

    // The check waits, because a room that is loaded hidden is still visible at the moment it is made.
    onShownChanged: Qt.callLater(sketchIfShown)
    Component.onCompleted: Qt.callLater(sketchIfShown)
    // What was earned earlier is set to its full size at once.
    onEarnedChanged: if (earned && scale < 1) parent.celebrate(piece)

    Loader {
        id: picture

        property var painter

        active: false
        sourceComponent: Canvas {
            readonly property rect bounds: picture.painter.bounds()

            x: bounds.x
            y: bounds.y
            width: bounds.width
            height: bounds.height
            onPaint: picture.painter.replay(getContext("2d"))
        }
    }
}
