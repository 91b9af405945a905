import QtQuick

// The item behind Engine::Camera. The children of `world` are measured in world units.
Item {
    id: camera

    property real orthographicSize: 5
    property real worldX: 0
    property real worldY: 0
    property real worldZ: -10
    readonly property alias world: origin

    function hits(x, y) {
        for (let i = 0; i < origin.children.length; ++i) {
            const child = origin.children[i];
            if (child.visible && child.contains(origin.mapToItem(child, x, -y)))
                return true;
        }
        return false;
    }

    Item {
        id: origin

        // World objects size their detail by this. The camera fills the screen, which is fitted into the window.
        readonly property real windowPixelsPerUnit: scale * Screen.devicePixelRatio
            * Math.min(Window.width / Math.max(camera.width, 1), Window.height / Math.max(camera.height, 1))

        x: camera.width / 2 - camera.worldX * scale
        y: camera.height / 2 + camera.worldY * scale
        scale: camera.height / (2 * camera.orthographicSize)
    }
}
