import QtQuick

// The root of a paint effect. Its position is a point of the world, and around it the cell reaches from -0.9 to 0.9.
Item {
    readonly property real side: 1.8

    objectName: "paintEffect"
    x: 2
    y: 2
    scale: 4 / 140 / side
}
