import QtQuick
import Stitchery.Engine
import "../../Controls"
import "../../Field"

// The colouring controller and the controls around the field. The middle is empty: there touches reach the camera.
Item {
    id: screen

    readonly property alias topBar: header
    readonly property alias bottomBar: footer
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
        property Item bottomContainer: footer
        property Item paletteContainer: footer.colors.container
        property Component colorViewTemplate: PaletteColor { onChosen: footer.colors.reveal(this) }

        property Item bombSizeSlider: bombSize
        property Item bombImage: footer.bomb.face
        property Item finishColorImage: footer.wand.face
        property color selectedColor: Theme.gold
        property color defaultColor: Theme.white

        property Item currentProgressTxt: header.percent
        property Item progressSlider: header.progress
        property Item zoomOutButton: zoomOut
        property Item finishButton: finish
        property Item finishBoosterButtons: cheat
    }

    // The bomb's diameter in cells: about 350 of them, and all in view when painting first becomes possible.
    Item { id: bombSize; property real value: 21 }

    PillButton {
        id: finish
        objectName: "finish"
        anchors { left: parent.left; bottom: footer.top; leftMargin: 40; bottomMargin: 36 }
        visible: false
        width: 380
        height: 108
        color: Theme.green
        icon: Icons.video
        text: qsTrId("finish")
    }

    ZoomOutButton {
        id: zoomOut
        anchors { right: parent.right; bottom: footer.top; rightMargin: 40; bottomMargin: 36 }
        visible: false
    }

    RoundButton {
        id: cheat
        objectName: "cheat"
        anchors { left: parent.left; top: header.bottom; margins: 40 }
        visible: false
        icon: "🐞"
    }

    TopBar { id: header }
    BottomBar { id: footer }
}
