import QtQuick
import Stitchery.Engine
import "../../Controls"

// The fields that every RankingItemView has. The template that uses it adds the type and the labels.
Attach {
    property Plate plate

    property Item placeText
    property Item name
    property Item completeText
    property Item avatar
    property Item image: plate.face
    property Item outline: plate.outline
    property Item shadow: plate.shadow
    property color defaultColorFrame: Theme.line
    property color activeColorFrame: Theme.gold
    property color activeColorItem: Qt.tint(Theme.white, Qt.alpha(Theme.gold, 0.24))
}
