import QtQuick

// The dialog of a reward panel, with rays behind its icon and a burst of confetti.
// One stitch can earn several rewards at once, so a panel keeps out of sight until those above it have closed.
Dialog {
    id: dialog

    readonly property bool isInFront: parent !== null && parent.children[parent.children.length - 1] === dialog

    // Both are properties, because a dialog's children would go into its column.
    readonly property Item rays: Sunburst {
        parent: dialog.card
        x: (dialog.cardWidth - size) / 2
        y: -size / 2
        z: -1
        size: 900
        visible: dialog.isInFront
    }
    readonly property Item confetti: Confetti { parent: dialog.card; x: dialog.cardWidth / 2; automatic: false }

    closable: false
    dims: true
    opacity: isInFront ? 1 : 0

    onIsInFrontChanged: {
        if (isInFront) {
            trigger("Show")
            confetti.burst()
        }
    }
}
