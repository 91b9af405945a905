import QtQuick

// Fills its parent and draws its children into a texture of the window's own pixels, which it shows as one quad. The
// texture is drawn again only when a child changes, so it suits controls that stand still while the field moves.
Item {
    id: snapshot

    // Window pixels to a unit of this item. Reading the window's size makes it follow a resize.
    readonly property real windowPixels: {
        Window.width
        Window.height
        const origin = mapToItem(null, 0, 0)
        return width > 0 ? (mapToItem(null, width, 0).x - origin.x) / width * Screen.devicePixelRatio : 1
    }

    anchors.fill: parent
    layer.enabled: true
    layer.textureSize: Qt.size(Math.ceil(width * windowPixels), Math.ceil(height * windowPixels))
}
