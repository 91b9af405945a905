import QtQuick
import Stitchery.Engine
import "../../Controls"

PatternCard {
    id: cell
    objectName: "pattern"

    Attach {
        type: "MysteryIconItem"
        property Item bg: cell.bg
        property Item imgProgress: cell.imgProgress
        property Item completeObject: cell.completeObject
        property Item loadingText: cell.loadingText
        property Item coinsObject: price
        property Item mysteryObject: cover
        property Item numberText: number
    }

    // A dyed cloth with one corner turned back. The dye follows the number, and gives nothing away.
    Rectangle {
        id: cover
        objectName: "cover"

        readonly property int serial: Number(number.text)
        readonly property var dyes: [["#3d2b8c", "#8f62e8"], ["#12497f", "#2fa7d6"], ["#8c2160", "#f2607d"], ["#0f5c5c", "#35b98a"],
                                     ["#a3382f", "#f7a331"], ["#232a66", "#5a7be6"], ["#5c1f85", "#d65cc4"]]
        readonly property var dye: dyes[(serial + dyes.length - 1) % dyes.length]

        parent: cell.bg
        anchors { fill: parent; margins: cell.inset }
        gradient: Gradient {
            GradientStop { position: 0; color: cover.dye[0] }
            GradientStop { position: 1; color: cover.dye[1] }
        }

        Picture { anchors.fill: parent; source: Qt.resolvedUrl("cover.svg") }

        Label { id: number; objectName: "number"; x: 34; y: cover.height - 92; height: 72; singleLine: true; size: 40; color: Theme.white }
    }

    PriceTag { id: price; parent: cell.bg; z: 1 }
}
