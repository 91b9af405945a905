import QtQuick
import Stitchery.Engine
import "GameWindow"

Item {
    anchors.fill: parent

    Attach { type: "WindowView" }
    Attach {
        type: "GameWindowView"
        property Item pixelArtController: colouring
        property Item backButton: colouring.topBar.back
        property Item settingsButton: colouring.topBar.settings
        property list<Item> progressRewards: colouring.topBar.milestones
        property Item bombButton: colouring.bottomBar.bomb
        property Item hintButton: colouring.bottomBar.hint
        property Item finishColorButton: colouring.bottomBar.wand
        property Item pixelStyleButton: colouring.bottomBar.styles
        property Item cheatPanel: colouring.cheatButton
        property Item pixelStyle: stylePanel
    }

    Colouring { id: colouring }
    StylePanel { id: stylePanel }
}
