import QtQuick
import Stitchery.Engine
import "../Controls"
import "MysteryWindow"

PaidPatternsWindow {
    id: window

    icon: Icons.mystery
    title: qsTrId("mystery")

    Attach {
        type: "MysteryWindowView"
        property Item closeButton: window.closeButton
        property Item coins: window.coins
        property list<Item> allTransforms: [window.panel]
        property Item mysteryPageItem: page
    }

    PatternGrid {
        id: page
        objectName: "page"

        parent: window.body
        anchors.fill: parent
        templates: ({ "MysteryIconItem": cell })

        Attach { type: "MysteryPageItem"; property Item grid: page; property int topOffset: 110 }

        Label { width: page.width; height: 84; text: qsTrId("mystery_caption"); singleLine: true; color: Theme.muted }
    }

    Component { id: cell; MysteryIcon {} }
}
