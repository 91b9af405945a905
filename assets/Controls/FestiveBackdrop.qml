import QtQuick

// Fills a window that celebrates something: rays around the prize, between two stitched borders.
Rectangle {
    id: backdrop

    // How far down the rays meet.
    property real glowY: height / 2

    // It reaches down into the strip that tall screens keep free below the UI.
    anchors { fill: parent; bottomMargin: -Theme.margin }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lilac }
        GradientStop { position: 0.45; color: Theme.peach }
        GradientStop { position: 1; color: Theme.cream }
    }

    Sunburst { x: (backdrop.width - size) / 2; y: backdrop.glowY - size / 2; size: 2000; color: Theme.white }
    Splash.Border { y: 56 }
    Splash.Border { y: backdrop.height - Theme.margin - 56 - height }
}
