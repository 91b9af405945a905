import QtQuick
import "../../Controls"

MiniBar {
    id: bar

    readonly property var icons: [Icons.bomb, Icons.hint, Icons.wand]
    // The icon of the tool in use.
    property string armed

    function toolAt(icon) {
        return at(icons.indexOf(icon))
    }

    buttonWidth: 220
    count: icons.length

    Repeater {
        model: bar.icons

        Card {
            required property string modelData

            width: bar.buttonWidth
            height: 120
            color: modelData === bar.armed ? Theme.gold : Theme.white

            Emoji { anchors.centerIn: parent; source: parent.modelData; size: 100 }
        }
    }
}
