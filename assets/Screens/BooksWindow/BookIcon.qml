import QtQuick
import Stitchery.Engine
import "../../Controls"

PatternCard {
    id: cell
    objectName: "pattern"

    // Pale beneath the painted cells, which would not stand out from it otherwise.
    preview.opacity: imgProgress.visible ? 0.4 : 1

    Attach {
        type: "BookIconItem"
        property Item bg: cell.bg
        property Item preview: cell.preview
        property Item imgProgress: cell.imgProgress
        property Item completeObject: cell.completeObject
        property Item loadingText: cell.loadingText
        property Item coinsObject: price
    }

    PriceTag { id: price; parent: cell.bg }
}
