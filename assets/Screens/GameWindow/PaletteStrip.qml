import QtQuick
import "../../Controls"

// The colour buttons in a row that scrolls sideways. A short row stands in the middle.
Flickable {
    id: strip

    readonly property alias container: row

    function scrollTo(position) {
        glide.to = Math.max(0, Math.min(contentWidth - width, position))
        glide.restart()
    }

    // Brings a button into view together with a part of each neighbour.
    function reveal(button) {
        row.forceLayout()
        const left = row.x + button.x - button.width
        const right = left + 3 * button.width
        if (left < contentX)
            scrollTo(left)
        else if (right > contentX + width)
            scrollTo(right - width)
    }

    objectName: "palette"
    height: 188
    contentWidth: Math.max(width, row.width + 2 * Theme.margin)
    flickableDirection: Flickable.HorizontalFlick
    onDragStarted: glide.stop()

    Row {
        id: row
        x: (strip.contentWidth - width) / 2
        y: (strip.height - height) / 2
        spacing: 30
    }

    // Most wheels turn only up and down.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: wheel => strip.scrollTo((glide.running ? glide.to : strip.contentX)
                                         - 2.6 * (wheel.angleDelta.x + wheel.angleDelta.y))
    }

    NumberAnimation { id: glide; target: strip; property: "contentX"; duration: 200; easing.type: Easing.OutQuad }
}
