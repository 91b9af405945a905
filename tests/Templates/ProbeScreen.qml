import QtQuick
import Stitchery.Engine
import "../../assets/Controls"

// The base of the probe screens: one button, which each screen puts in a place of its own.
Item {
    id: screen

    property string view: "WindowView"
    property bool popUp: false
    property bool dims: true
    property string priority: "None"
    property real opening: 0
    property real closing: 0
    property int row: 0
    property string lastTrigger

    function trigger(name) { lastTrigger = name; }

    anchors.fill: parent

    Attach {
        type: screen.view
        property bool isPopUp: screen.popUp
        property bool dimsBackground: screen.dims
        property string panelPriority: screen.priority
        property Item animator: screen
        property real animationIn: screen.opening
        property real animationOut: screen.closing
        property bool showAnimationEverytime: true
    }
    Attach { type: "ProbeView"; property Item button: action }

    Blocker { visible: screen.popUp && screen.dims }
    PillButton { id: action; objectName: "action"; x: 200; y: 100 + 200 * screen.row; text: "Tap" }
}
