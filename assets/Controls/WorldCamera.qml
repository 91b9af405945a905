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

        // Templates of world objects size their detail by this: the camera's pixels in one world unit.
        readonly property real pixelsPerUnit: camera.height / (2 * camera.orthographicSize)

        x: camera.width / 2 - camera.worldX * pixelsPerUnit
        y: camera.height / 2 + camera.worldY * pixelsPerUnit
        scale: pixelsPerUnit
    }
}
