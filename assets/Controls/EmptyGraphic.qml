import QtQuick

// Draws nothing and takes every touch in its rectangle. Unlike a Blocker it is placed by whoever uses it.
Blocker {
    anchors.fill: undefined
}
