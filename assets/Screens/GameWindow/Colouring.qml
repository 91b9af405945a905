import QtQuick
import Stitchery.Engine
import "../../Controls"
import "../../Field"

// The colouring controller and the controls around the field. The middle is empty: there touches reach the camera.
Item {
    id: screen

    readonly property alias topBar: top
    readonly property alias bottomBar: bottom
    readonly property alias cheatButton: cheat

    anchors.fill: parent

    Attach { type: "TextureDrawHandler" }
    Attach { type: "TextureProgressDrawHandler" }
    Attach {
        type: "PixelArtController"
        property Component gameFieldTemplate: GameField {}
        property Item textureDrawHandler: screen
        property Item textureProgressDrawHandler: screen
        property var mainMaterial: ({ _Transparent: 0, _HighLightX: -1, _HighLightY: -1 })
        property string misteryImage: FieldArt.mystery

        property string numbersAtlas: FieldArt.numbers
        property Item bottomContainer: bottom
        property Item paletteContainer: bottom.colors.container
        property Component colorViewTemplate: PaletteColor { onChosen: bottom.colors.reveal(this) }

        property Item bombSizeSlider: bombSize
        property Item bombImage: bottom.bomb.face
        property Item finishColorImage: bottom.wand.face
        property color selectedColor: Theme.gold
        property color defaultColor: Theme.white

        property Item currentProgressTxt: top.percent
        property Item progressSlider: top.progress
        property Item zoomOutButton: zoomOut
        property Item finishButton: finish
        property Item finishBoosterButtons: cheat
    }

    // The bomb's diameter in cells: about 350 of them, and all in view when painting first becomes possible.
    Item { id: bombSize; property real value: 21 }

    PillButton {
        id: finish
        objectName: "finish"
        anchors { left: parent.left; bottom: bottom.top; leftMargin: 40; bottomMargin: 36 }
        visible: false
        width: 380
        height: 108
        color: Theme.green
        icon: Icons.video
        text: qsTrId("finish")
    }

    ZoomOutButton {
        id: zoomOut
        anchors { right: parent.right; bottom: bottom.top; rightMargin: 40; bottomMargin: 36 }
        visible: false
    }

    RoundButton {
        id: cheat
        objectName: "cheat"
        anchors { left: parent.left; top: top.bottom; margins: 40 }
        visible: false
        icon: "🐞"
    }

    TopBar { id: top }
    BottomBar { id: bottom }
}
