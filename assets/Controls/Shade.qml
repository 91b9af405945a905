import QtQuick

// Darkens what is beneath a panel, down into the strip that tall screens keep free below the UI.
Rectangle {
    anchors { fill: parent; bottomMargin: -Theme.margin }
    color: Theme.shade
}
