import QtQuick
import "../../assets/Controls"

RecyclingList {
    width: 1080
    height: 1920
    spacing: 24
    templates: ({ "Row": row })

    Component {
        id: row

        Tappable {
            property alias text: label.text

            width: 900
            height: 260

            Card { anchors.fill: parent }
            Emoji { x: 40; y: 40; width: 180; height: 180; source: "🦊" }
            Label { id: label; x: 260; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
